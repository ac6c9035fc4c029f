// korvo_tablegen: turns the table schemas (config/schema/*.schema) into the C++
// record, enumeration and table classes of namespace cfg, and the tables root.
//
//   korvo_tablegen <output dir> <schema file>...
//
// For every schema file Name.schema it writes config/gen/Name.h and Name.cpp below
// the output dir; the file holding the table list ("table" lines) also yields
// config/gen/Tables.h/.cpp (the root). Files are only rewritten when their text changes.
// The schema language is described in docs/architecture/config.md.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Type {
    enum Kind { Int, Float, Bool, String, OptString, Named, Array, List, Map } kind = Int;
    std::string name;            // Named
    std::shared_ptr<Type> elem;  // Array, List, Map value
    std::shared_ptr<Type> key;   // Map key
};
using TypePtr = std::shared_ptr<Type>;

struct Field {
    std::string json, name;
    TypePtr type;
    std::string refTable, refMethod;  // reference fields
    std::string where;
};

struct EnumDef {
    std::string name, file;
    bool flags = false;
    // An enumeration owned by another area: cfg names it with an alias, and the generated
    // code checks that the members listed in the schema have the same numbers there.
    std::string externType, externHeader;
    std::vector<std::pair<std::string, long long>> members;
};

struct BeanDef {
    std::string name, file;
    bool isRecord = false;
    std::string mappedType, converter;  // value records converted to a run-time type
    std::vector<Field> fields;
    std::string where;
};

struct TableDef {
    std::string reg, cls, record, kind;                      // kind: one, map, list, union
    std::vector<std::pair<std::string, std::string>> index;  // field name, type text
    std::string file, where;
};

struct Schema {
    std::vector<std::string> files;  // base names, in the order given
    std::map<std::string, EnumDef> enums;
    std::map<std::string, BeanDef> beans;
    std::vector<std::string> enumOrder, beanOrder;
    std::vector<TableDef> tables;
    std::string tablesFile;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string token;
    while (in >> token)
        out.push_back(token);
    return out;
}

TypePtr ParseType(const std::string& text, std::size_t& pos, const std::string& where) {
    auto type = std::make_shared<Type>();
    std::size_t end = pos;
    while (end < text.size() && text[end] != '<' && text[end] != '>' && text[end] != ',')
        ++end;
    const std::string head = text.substr(pos, end - pos);
    pos = end;
    auto expect = [&](char c) {
        if (pos >= text.size() || text[pos] != c)
            Fail(where, std::string("expected '") + c + "' in type " + text);
        ++pos;
    };
    if (head == "array" || head == "list") {
        type->kind = head == "array" ? Type::Array : Type::List;
        expect('<');
        type->elem = ParseType(text, pos, where);
        expect('>');
    } else if (head == "map") {
        type->kind = Type::Map;
        expect('<');
        type->key = ParseType(text, pos, where);
        expect(',');
        type->elem = ParseType(text, pos, where);
        expect('>');
    } else if (head == "int") {
        type->kind = Type::Int;
    } else if (head == "float") {
        type->kind = Type::Float;
    } else if (head == "bool") {
        type->kind = Type::Bool;
    } else if (head == "string") {
        type->kind = Type::String;
    } else if (head == "string?") {
        type->kind = Type::OptString;
    } else if (!head.empty()) {
        type->kind = Type::Named;
        type->name = head;
    } else {
        Fail(where, "empty type in " + text);
    }
    return type;
}

TypePtr ParseTypeText(const std::string& text, const std::string& where) {
    std::size_t pos = 0;
    TypePtr type = ParseType(text, pos, where);
    if (pos != text.size()) Fail(where, "unexpected text after type " + text);
    return type;
}

void ParseFile(Schema& schema, const fs::path& path) {
    std::ifstream in(path);
    if (!in) Fail(path.string(), "cannot open");
    const std::string base = path.stem().string();
    schema.files.push_back(base);
    std::string line;
    int number = 0;
    EnumDef* currentEnum = nullptr;
    BeanDef* currentBean = nullptr;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = path.filename().string() + ":" + std::to_string(number);
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        auto tokens = Split(line);
        if (tokens.empty()) continue;
        if (tokens[0] == "end") {
            if (!currentEnum && !currentBean) Fail(where, "'end' without a block");
            currentEnum = nullptr;
            currentBean = nullptr;
            continue;
        }
        if (currentEnum) {
            if (tokens.size() != 3 || tokens[1] != "=") Fail(where, "expected 'Member = value'");
            currentEnum->members.emplace_back(tokens[0], std::stoll(tokens[2]));
            continue;
        }
        if (currentBean) {
            Field field;
            field.where = where;
            if (tokens.size() == 3 || (tokens.size() == 5 && tokens[3] == "->")) {
                field.json = tokens[0];
                field.name = tokens[1];
                field.type = ParseTypeText(tokens[2], where);
                if (tokens.size() == 5) {
                    const auto dot = tokens[4].find('.');
                    if (dot == std::string::npos) Fail(where, "expected Table.Method after '->'");
                    field.refTable = tokens[4].substr(0, dot);
                    field.refMethod = tokens[4].substr(dot + 1);
                }
            } else {
                Fail(where, "expected 'jsonKey Field type [-> Table.Method]'");
            }
            currentBean->fields.push_back(field);
            continue;
        }
        if (tokens[0] == "enum") {
            // enum Name [flags] [extern CppType Header]
            std::size_t next = 2;
            const bool flags = tokens.size() > next && tokens[next] == "flags";
            if (flags) ++next;
            const bool isExtern = tokens.size() == next + 3 && tokens[next] == "extern";
            if (tokens.size() < 2 || (tokens.size() != next && !isExtern))
                Fail(where, "expected 'enum Name [flags] [extern CppType Header]'");
            if (schema.enums.count(tokens[1]) || schema.beans.count(tokens[1]))
                Fail(where, "duplicate name " + tokens[1]);
            EnumDef& e = schema.enums[tokens[1]];
            e.name = tokens[1];
            e.file = base;
            e.flags = flags;
            if (isExtern) {
                if (e.name.find('.') != std::string::npos)
                    Fail(where, "an extern enumeration lives in cfg itself");
                e.externType = tokens[next + 1];
                e.externHeader = tokens[next + 2];
            }
            schema.enumOrder.push_back(e.name);
            currentEnum = &e;
        } else if (tokens[0] == "value" || tokens[0] == "record") {
            const bool mapped = tokens.size() == 5 && tokens[2] == "->";
            if (tokens.size() != 2 && !(mapped && tokens[0] == "value"))
                Fail(where, "expected 'record Name' or 'value Name [-> CppType Converter]'");
            if (schema.enums.count(tokens[1]) || schema.beans.count(tokens[1]))
                Fail(where, "duplicate name " + tokens[1]);
            BeanDef& b = schema.beans[tokens[1]];
            b.name = tokens[1];
            b.file = base;
            b.isRecord = tokens[0] == "record";
            b.where = where;
            if (mapped) {
                b.mappedType = tokens[3];
                b.converter = tokens[4];
            }
            schema.beanOrder.push_back(b.name);
            currentBean = &b;
        } else if (tokens[0] == "table") {
            if (tokens.size() < 5) Fail(where, "expected 'table name Class Record kind [Field:type...]'");
            TableDef t;
            t.reg = tokens[1];
            t.cls = tokens[2];
            t.record = tokens[3];
            t.kind = tokens[4];
            t.file = base;
            t.where = where;
            if (t.kind != "one" && t.kind != "map" && t.kind != "list" && t.kind != "union")
                Fail(where, "unknown kind " + t.kind);
            for (std::size_t i = 5; i < tokens.size(); ++i) {
                const auto colon = tokens[i].find(':');
                if (colon == std::string::npos) Fail(where, "expected Field:type");
                t.index.emplace_back(tokens[i].substr(0, colon), tokens[i].substr(colon + 1));
            }
            if ((t.kind == "one") != t.index.empty())
                Fail(where, "a one-row table has no index fields, the others do");
            if (t.kind == "map" && t.index.size() != 1) Fail(where, "a map table has one key field");
            if (!schema.tablesFile.empty() && schema.tablesFile != base)
                Fail(where, "all table lines belong in one file");
            schema.tablesFile = base;
            schema.tables.push_back(t);
        } else {
            Fail(where, "unknown declaration " + tokens[0]);
        }
    }
    if (currentEnum || currentBean) Fail(path.string(), "missing 'end'");
}

// ---- names -------------------------------------------------------------------------------

std::string ShortName(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::string NamespaceOf(const std::string& name) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return "cfg";
    std::string ns = "cfg::" + name.substr(0, dot);
    for (std::size_t p; (p = ns.find('.')) != std::string::npos;)
        ns.replace(p, 1, "::");
    return ns;
}

std::string Qual(const std::string& name) {
    return "::" + NamespaceOf(name) + "::" + ShortName(name);
}

int32_t TypeId(const std::string& name) {
    uint32_t hash = 0;
    for (const unsigned char c : name)
        hash = hash * 31u + c;  // class names are ASCII: one UTF-16 unit each
    return static_cast<int32_t>(hash);
}

std::string Label(const std::string& json) {
    std::string out;
    for (const char c : json)
        if (c != '_') out += c;
    return out;
}

std::string FirstLower(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

// ---- the generator -----------------------------------------------------------------------

class Generator {
public:
    explicit Generator(Schema& schema) : s_(schema) {}

    void Check() {
        for (const auto& name : s_.beanOrder) {
            const BeanDef& b = s_.beans.at(name);
            for (const Field& f : b.fields) {
                CheckType(*f.type, f.where, false);
                if (!f.refTable.empty()) {
                    const TableDef* t = FindTableByClass(f.refTable);
                    if (!t) Fail(f.where, "unknown table " + f.refTable);
                    const bool single = f.type->kind == Type::String || f.type->kind == Type::OptString;
                    const bool many = (f.type->kind == Type::Array || f.type->kind == Type::List) &&
                                      f.type->elem->kind == Type::String;
                    if (!single && !many)
                        Fail(f.where,
                             "a reference field is a string, an optional string or an array/list of strings");
                    static const std::set<std::string> methods = {"GetByKey", "GetById", "GetOrDefault"};
                    if (!methods.count(f.refMethod)) Fail(f.where, "unknown lookup " + f.refMethod);
                }
            }
        }
        for (const TableDef& t : s_.tables) {
            const BeanDef* record = FindBean(t.record);
            if (!record) Fail(t.where, "no schema describes the record " + t.record);
            if (!record->isRecord) Fail(t.where, t.record + " is a value record, not a record");
            for (const auto& [fieldName, typeText] : t.index) {
                CheckType(*ParseTypeText(typeText, t.where), t.where, false);
                const Field* f = FindField(*record, fieldName);
                if (!f) Fail(t.where, t.record + " has no field " + fieldName);
                if (CppType(*f->type) != CppType(*ParseTypeText(typeText, t.where)))
                    Fail(t.where,
                         "index " + fieldName + " is declared " + typeText + " but the field differs");
            }
        }
        for (const auto& name : s_.beanOrder) {
            const BeanDef& b = s_.beans.at(name);
            if (b.isRecord && !FindTableByRecord(b.name))
                Fail(b.where, "record " + b.name + " has no table line");
        }
    }

    void WriteAll(const fs::path& outDir) {
        const fs::path dir = outDir / "config" / "gen";
        fs::create_directories(dir);
        for (const std::string& file : s_.files) {
            if (file == s_.tablesFile) continue;
            Write(dir / (file + ".h"), PartHeader(file));
            Write(dir / (file + ".cpp"), PartSource(file));
        }
        Write(dir / "Tables.h", TablesHeader());
        Write(dir / "Tables.cpp", TablesSource());
    }

private:
    // -- lookups --
    const BeanDef* FindBean(const std::string& name) const {
        const auto it = s_.beans.find(name);
        return it == s_.beans.end() ? nullptr : &it->second;
    }
    const EnumDef* FindEnum(const std::string& name) const {
        const auto it = s_.enums.find(name);
        return it == s_.enums.end() ? nullptr : &it->second;
    }
    const TableDef* FindTableByClass(const std::string& cls) const {
        for (const auto& t : s_.tables)
            if (ShortName(t.cls) == cls || t.cls == cls) return &t;
        return nullptr;
    }
    const TableDef* FindTableByRecord(const std::string& record) const {
        for (const auto& t : s_.tables)
            if (t.record == record) return &t;
        return nullptr;
    }
    static const Field* FindField(const BeanDef& b, const std::string& name) {
        for (const auto& f : b.fields)
            if (f.name == name) return &f;
        return nullptr;
    }

    void CheckType(const Type& t, const std::string& where, bool element) {
        switch (t.kind) {
            case Type::OptString:
                if (element) Fail(where, "an optional string cannot be an element");
                break;
            case Type::Named: {
                const BeanDef* b = FindBean(t.name);
                if (!b && !FindEnum(t.name)) Fail(where, "unknown type " + t.name);
                if (b && b->isRecord) Fail(where, "a field holds value records, not records: " + t.name);
                break;
            }
            case Type::Array:
            case Type::List:
                CheckType(*t.elem, where, true);
                break;
            case Type::Map:
                if (t.key->kind != Type::Int && t.key->kind != Type::String &&
                    !(t.key->kind == Type::Named && FindEnum(t.key->name)))
                    Fail(where, "a map key is an int, a string or an enumeration");
                CheckType(*t.elem, where, true);
                break;
            default:
                break;
        }
    }

    // Whether values of this type hold reference caches (directly or nested).
    bool TypeHasRefs(const Type& t) const {
        switch (t.kind) {
            case Type::Named: {
                const BeanDef* b = FindBean(t.name);
                return b && b->mappedType.empty() && BeanHasRefs(*b);
            }
            case Type::Array:
            case Type::List:
            case Type::Map:
                return TypeHasRefs(*t.elem);
            default:
                return false;
        }
    }
    bool BeanHasRefs(const BeanDef& b) const {
        for (const auto& f : b.fields)
            if (!f.refTable.empty() || TypeHasRefs(*f.type)) return true;
        return false;
    }

    std::string CppType(const Type& t) const {
        switch (t.kind) {
            case Type::Int:
                return "int32_t";
            case Type::Float:
                return "float";
            case Type::Bool:
                return "bool";
            case Type::String:
                return "std::string";
            case Type::OptString:
                return "std::optional<std::string>";
            case Type::Named: {
                if (const BeanDef* b = FindBean(t.name); b && !b->mappedType.empty()) return b->mappedType;
                return Qual(t.name);
            }
            case Type::Array:
            case Type::List:
                return "std::vector<" + CppType(*t.elem) + ">";
            case Type::Map:
                return "::cfg::OrderedMap<" + CppType(*t.key) + ", " + CppType(*t.elem) + ">";
        }
        return {};
    }

    bool IsScalar(const Type& t) const {
        return t.kind == Type::Int || t.kind == Type::Float || t.kind == Type::Bool ||
               (t.kind == Type::Named && FindEnum(t.name));
    }

    std::string ReadExpr(const Type& t, const std::string& var, int depth) const {
        const std::string d = std::to_string(depth);
        switch (t.kind) {
            case Type::Int:
                return "::cfg::detail::ReadInt(" + var + ")";
            case Type::Float:
                return "::cfg::detail::ReadFloat(" + var + ")";
            case Type::Bool:
                return "::cfg::detail::ReadBool(" + var + ")";
            case Type::String:
                return "::cfg::detail::ReadString(" + var + ")";
            case Type::OptString:
                return "::cfg::detail::ReadOptString(&" + var + ")";
            case Type::Named: {
                if (FindEnum(t.name)) return "::cfg::detail::ReadEnum<" + Qual(t.name) + ">(" + var + ")";
                const BeanDef* b = FindBean(t.name);
                if (!b->mappedType.empty())
                    return "::cfg::ExternalTypeUtil::" + b->converter + "(" + Qual(t.name) + "(" + var + "))";
                return Qual(t.name) + "(" + var + ")";
            }
            case Type::Array:
            case Type::List:
                return "::cfg::detail::ReadVector(" + var + ", [](const ::cfg::Json& _e" + d + ") { return " +
                       ReadExpr(*t.elem, "_e" + d, depth + 1) + "; })";
            case Type::Map:
                return "::cfg::detail::ReadMap(" + var + ", [](const ::cfg::Json& _k" + d + ") { return " +
                       ReadExpr(*t.key, "_k" + d, depth + 1) + "; }, [](const ::cfg::Json& _v" + d +
                       ") { return " + ReadExpr(*t.elem, "_v" + d, depth + 1) + "; })";
        }
        return {};
    }

    std::string RefRecordType(const Field& f) const {
        return "std::shared_ptr<const " + Qual(FindTableByClass(f.refTable)->record) + ">";
    }
    bool IsListRef(const Field& f) const { return f.type->kind == Type::Array || f.type->kind == Type::List; }

    // Names used by a file's declarations, to work out which other generated headers it needs.
    void CollectNamed(const Type& t, std::set<std::string>& out) const {
        if (t.kind == Type::Named) out.insert(t.name);
        if (t.key) CollectNamed(*t.key, out);
        if (t.elem) CollectNamed(*t.elem, out);
    }

    std::string IncludesFor(const std::set<std::string>& named, const std::string& self) const {
        std::set<std::string> files;
        for (const auto& n : named) {
            std::string file;
            if (const BeanDef* b = FindBean(n)) file = b->file;
            if (const EnumDef* e = FindEnum(n)) file = e->file;
            if (!file.empty() && file != self) files.insert(file);
        }
        std::string out;
        for (const auto& f : files)
            out += "#include \"config/gen/" + f + ".h\"\n";
        return out;
    }

    static std::string Preamble() {
        return "// Generated by korvo_tablegen from config/schema. Do not edit: change the schema.\n";
    }
    static std::string CommonIncludes() {
        return "#include <array>\n#include <cstdint>\n#include <memory>\n#include <optional>\n#include "
               "<string>\n#include <vector>\n\n"
               "#include \"config/ExternalTypes.h\"\n#include \"config/ITable.h\"\n#include "
               "\"config/Json.h\"\n"
               "#include \"config/OrderedMap.h\"\n#include \"config/RandomPool.h\"\n#include "
               "\"config/RecordBase.h\"\n"
               "#include \"config/ResSave.h\"\n#include \"config/TableKinds.h\"\n#include "
               "\"lang/EnumNames.h\"\n";
    }

    static std::string Open(const std::string& ns) { return "namespace " + ns + " {\n\n"; }
    static std::string Close(const std::string& ns) { return "}  // namespace " + ns + "\n\n"; }

    // Value records of one file ordered so that each comes after the value records it holds.
    std::vector<const BeanDef*> OrderedBeans(const std::string& file) const {
        std::vector<const BeanDef*> out;
        std::set<std::string> done;
        std::function<void(const BeanDef&)> visit = [&](const BeanDef& b) {
            if (done.count(b.name)) return;
            done.insert(b.name);
            std::set<std::string> named;
            for (const auto& f : b.fields)
                CollectNamed(*f.type, named);
            for (const auto& n : named)
                if (const BeanDef* dep = FindBean(n); dep && dep->file == file) visit(*dep);
            out.push_back(&b);
        };
        for (const auto& name : s_.beanOrder)
            if (s_.beans.at(name).file == file) visit(s_.beans.at(name));
        return out;
    }

    // -- enumerations --
    // The members whose value no earlier member has: the ones that name their value.
    static std::vector<std::pair<std::string, long long>> NamingMembers(const EnumDef& e) {
        std::vector<std::pair<std::string, long long>> out;
        std::set<long long> seen;
        for (const auto& [m, v] : e.members)
            if (seen.insert(v).second) out.emplace_back(m, v);
        return out;
    }
    std::string EnumDecl(const EnumDef& e) const {
        const std::string q = ShortName(e.name);
        std::string h;
        if (!e.externType.empty()) {
            // The owner declares the names (lang/EnumNames.h); they must be the schema's.
            h += "// " + q + " is " + e.externType + " (" + e.externHeader +
                 "); the tables store the same numbers, and the owner's names are the schema's.\nusing " + q +
                 " = " + e.externType + ";\n";
            for (const auto& [m, v] : e.members)
                h += "static_assert(static_cast<int32_t>(" + q + "::" + m + ") == " + std::to_string(v) +
                     ", \"" + e.externType + "::" + m + " differs from the schema\");\n";
            for (const auto& [m, v] : NamingMembers(e))
                h += "static_assert(::lang::EnumName(" + q + "::" + m + ") == \"" + m + "\", \"" +
                     e.externType + " lacks the member names of the schema\");\n";
            h += "\n";
        } else {
            h += "enum class " + q + " : int32_t {\n";
            for (const auto& [m, v] : e.members)
                h += "    " + m + " = " + std::to_string(v) + ",\n";
            h += "};\n";
            const auto naming = NamingMembers(e);
            h += "constexpr auto KorvoEnumNames(" + q +
                 ") noexcept {\n    return std::array<::lang::EnumMember<" + q + ">, " +
                 std::to_string(naming.size()) + ">{{\n";
            for (const auto& [m, v] : naming)
                h += "        {" + q + "::" + m + ", \"" + m + "\"},\n";
            h += "    }};\n}\n\n";
        }
        h += "// The member name, or the number when no member has the value.\ninline std::string ToString(" +
             q + " value) { return ::lang::EnumText(value); }\n";
        if (e.flags && e.externType.empty()) {
            for (const char* op : {"|", "&", "^"}) {
                h += "constexpr " + q + " operator" + op + "(" + q + " a, " + q +
                     " b) noexcept {\n    return static_cast<" + q + ">(static_cast<int32_t>(a) " + op +
                     " static_cast<int32_t>(b));\n}\n";
                h += "constexpr " + q + "& operator" + op + "=(" + q + "& a, " + q +
                     " b) noexcept { return a = a " + op + " b; }\n";
            }
            h += "constexpr " + q + " operator~(" + q + " a) noexcept { return static_cast<" + q +
                 ">(~static_cast<int32_t>(a)); }\n";
        }
        if (e.flags) {
            h += "// Whether value shares a bit with mask.\nconstexpr bool HasAny(" + q + " value, " + q +
                 " mask) noexcept { return (static_cast<int32_t>(value) & static_cast<int32_t>(mask)) != 0; "
                 "}\n";
        }
        return h + "\n";
    }

    // -- value records and records --
    std::string BeanDecl(const BeanDef& b) const {
        const std::string n = ShortName(b.name);
        const bool refs = BeanHasRefs(b);
        std::string h;
        if (b.isRecord) {
            h += "class " + n + " final : public ::cfg::RecordBase {\npublic:\n";
            h += "    static constexpr int32_t __ID__ = " + std::to_string(TypeId(b.name)) + ";\n";
        } else {
            h += "class " + n + " {\npublic:\n";
        }
        if (refs) h += "    static constexpr bool kHasRefs = true;\n";
        if (!b.isRecord) h += "\n    " + n + "() = default;\n";
        h += "    // Reads the fields in schema order; the first failing field raises TableLoadException.\n";
        h += "    explicit " + n + "(const ::cfg::Json& _buf);\n";
        if (b.isRecord) {
            h += "    static std::shared_ptr<" + n + "> Deserialize" + n + "(const ::cfg::Json& _buf);\n\n";
            h += "    int32_t GetTypeId() const override { return __ID__; }\n";
            h += "    std::string ToString() const override;\n";
            if (refs) h += "    void ReleaseRefs() const override;\n";
            if (refs)
                h += "    void CheckRefs(const std::string& _path, std::vector<std::string>& _problems) "
                     "const override;\n";
        } else {
            h += "    static " + n + " Deserialize" + n + "(const ::cfg::Json& _buf);\n\n";
            h += "    std::string ToString() const;\n";
            if (refs) h += "    void ReleaseRefs() const;\n";
            if (refs)
                h += "    // Reads every reference and reports each key that names no row (path: field "
                     "prefix).\n"
                     "    void CheckRefs(const std::string& _path, std::vector<std::string>& _problems) "
                     "const;\n";
        }
        h += "\n";
        for (const Field& f : b.fields) {
            const std::string init = IsScalar(*f.type) ? "{}" : "";
            h += "    " + CppType(*f.type) + " " + f.name + init + ";\n";
        }
        bool anyRef = false;
        for (const Field& f : b.fields) {
            if (f.refTable.empty()) continue;
            if (!anyRef) h += "\n";
            anyRef = true;
            if (IsListRef(f)) {
                h += "    // One row per key of " + f.name +
                     " (empty where absent), built on first read and kept.\n";
                h += "    const std::vector<" + RefRecordType(f) + ">& " + f.name + "_Ref() const;\n";
            } else {
                h += "    // The row named by " + f.name +
                     "; looked up again on every read until it is found.\n";
                h += "    " + RefRecordType(f) + " " + f.name + "_Ref() const;\n";
            }
        }
        if (anyRef) {
            h += "\nprivate:\n";
            for (const Field& f : b.fields) {
                if (f.refTable.empty()) continue;
                if (IsListRef(f)) {
                    h += "    mutable std::optional<std::vector<" + RefRecordType(f) + ">> " + f.name +
                         "_Ref_;\n";
                } else {
                    h += "    mutable " + RefRecordType(f) + " " + f.name + "_Ref_;\n";
                }
            }
        }
        h += "};\n\n";
        return h;
    }

    std::string BeanSource(const BeanDef& b) const {
        const std::string n = ShortName(b.name);
        std::string c =
            n + "::" + n + "(const ::cfg::Json& _buf) {\n    ::cfg::detail::ObjectReader _r(_buf);\n";
        for (const Field& f : b.fields) {
            if (f.type->kind == Type::OptString) {
                c += "    " + f.name + " = _r.OptionalString(\"" + f.json + "\");\n";
            } else {
                c += "    " + f.name + " = _r.Required(\"" + f.json +
                     "\", [](const ::cfg::Json& _v) { return " + ReadExpr(*f.type, "_v", 0) + "; });\n";
            }
        }
        c += "}\n\n";
        if (b.isRecord) {
            c += "std::shared_ptr<" + n + "> " + n + "::Deserialize" + n +
                 "(const ::cfg::Json& _buf) {\n    return std::make_shared<" + n + ">(_buf);\n}\n\n";
        } else {
            c += n + " " + n + "::Deserialize" + n + "(const ::cfg::Json& _buf) {\n    return " + n +
                 "(_buf);\n}\n\n";
        }
        c += "std::string " + n + "::ToString() const {\n    std::string _s = \"{ \";\n";
        for (const Field& f : b.fields) {
            c += "    _s += \"" + Label(f.json) + ":\";\n    ::cfg::detail::AppendText(_s, " + f.name +
                 ");\n    _s += \",\";\n";
        }
        c += "    _s += \"}\";\n    return _s;\n}\n\n";
        if (BeanHasRefs(b)) {
            c += "void " + n + "::ReleaseRefs() const {\n";
            for (const Field& f : b.fields) {
                if (!f.refTable.empty())
                    c += "    " + f.name + "_Ref_.reset();\n";
                else if (TypeHasRefs(*f.type))
                    c += "    ::cfg::detail::ReleaseNested(" + f.name + ");\n";
            }
            c += "}\n\n";
            c += "void " + n +
                 "::CheckRefs(const std::string& _path, std::vector<std::string>& _problems) const {\n";
            for (const Field& f : b.fields) {
                if (!f.refTable.empty()) {
                    const std::string target = "\" in " + f.refTable + "\"";
                    if (IsListRef(f)) {
                        c += "    for (std::size_t _i = 0; _i < " + f.name + ".size(); ++_i) {\n";
                        c += "        if (!" + f.name +
                             "_Ref()[_i]) ::cfg::detail::ReportMissing(_problems, _path + \"" + f.json +
                             "[\" + std::to_string(_i) + \"]\", " + f.name + "[_i], \"" + f.refTable +
                             "\");\n    }\n";
                    } else if (f.type->kind == Type::OptString) {
                        c += "    if (" + f.name + " && !" + f.name +
                             "_Ref()) ::cfg::detail::ReportMissing(_problems, _path + \"" + f.json + "\", *" +
                             f.name + ", \"" + f.refTable + "\");\n";
                    } else {
                        c += "    if (!" + f.name +
                             "_Ref()) ::cfg::detail::ReportMissing(_problems, _path + \"" + f.json + "\", " +
                             f.name + ", \"" + f.refTable + "\");\n";
                    }
                    (void)target;
                } else if (TypeHasRefs(*f.type)) {
                    c += "    ::cfg::detail::CheckNested(" + f.name + ", _path + \"" + f.json +
                         "\", _problems);\n";
                }
            }
            c += "}\n\n";
        }
        for (const Field& f : b.fields) {
            if (f.refTable.empty()) continue;
            const std::string lookup = "::cfg::Tables::Instance()." +
                                       ShortName(FindTableByClass(f.refTable)->cls) + "()." + f.refMethod;
            if (IsListRef(f)) {
                c += "const std::vector<" + RefRecordType(f) + ">& " + n + "::" + f.name + "_Ref() const {\n";
                c +=
                    "    if (!" + f.name + "_Ref_) {\n        std::vector<" + RefRecordType(f) + "> _refs;\n";
                c += "        _refs.reserve(" + f.name + ".size());\n";
                c += "        for (const auto& _key : " + f.name + ") _refs.push_back(" + lookup +
                     "(_key));\n";
                c += "        " + f.name + "_Ref_ = std::move(_refs);\n    }\n    return *" + f.name +
                     "_Ref_;\n}\n\n";
            } else {
                c += RefRecordType(f) + " " + n + "::" + f.name + "_Ref() const {\n";
                const std::string key = f.type->kind == Type::OptString ? "*" + f.name : f.name;
                if (f.type->kind == Type::OptString) c += "    if (!" + f.name + ") return nullptr;\n";
                c += "    if (!" + f.name + "_Ref_) " + f.name + "_Ref_ = " + lookup + "(" + key + ");\n";
                c += "    return " + f.name + "_Ref_;\n}\n\n";
            }
        }
        return c;
    }

    // -- table classes --
    std::string IndexParam(const std::string& cppType) const {
        return cppType == "std::string" ? "const std::string&" : cppType;
    }

    std::string TableDecl(const TableDef& t) const {
        const std::string cls = ShortName(t.cls);
        const std::string rec = Qual(t.record);
        const std::string ptr = "std::shared_ptr<const " + rec + ">";
        const BeanDef& record = *FindBean(t.record);
        auto indexType = [&](const std::pair<std::string, std::string>& idx) {
            return CppType(*ParseTypeText(idx.second, t.where));
        };
        auto jsonKey = [&](const std::string& field) { return FindField(record, field)->json; };
        std::string store;
        std::string storeInit;
        if (t.kind == "one") {
            store = "::cfg::detail::OneRowStore<" + rec + ">";
            storeInit = "\"" + t.reg + "\"";
        } else if (t.kind == "map") {
            store = "::cfg::detail::MapStore<" + rec + ", &" + rec + "::" + t.index[0].first + ">";
            storeInit = "\"" + t.reg + "\", \"" + jsonKey(t.index[0].first) + "\"";
        } else if (t.kind == "list") {
            store = "::cfg::detail::IndexedListStore<" + rec;
            std::string labels;
            for (const auto& idx : t.index) {
                store += ", &" + rec + "::" + idx.first;
                labels += std::string(labels.empty() ? "" : ", ") + "\"" + jsonKey(idx.first) + "\"";
            }
            store += ">";
            storeInit = "\"" + t.reg + "\", {" + labels + "}";
        } else {
            store = "::cfg::detail::UnionListStore<" + rec;
            std::string labels;
            for (const auto& idx : t.index) {
                store += ", &" + rec + "::" + idx.first;
                labels += (labels.empty() ? "" : ",") + jsonKey(idx.first);
            }
            store += ">";
            storeInit = "\"" + t.reg + "\", \"" + labels + "\"";
        }
        std::string h = "// Table \"" + t.reg + "\" (" +
                        (t.kind == "one"    ? "one row"
                         : t.kind == "map"  ? "map"
                         : t.kind == "list" ? "indexed list"
                                            : "composite-key list") +
                        ").\n";
        h += "class " + cls + " final : public ::cfg::ITable {\npublic:\n";
        h += "    " + cls + "() : store_(" + storeInit + ") {}\n\n";
        h += "    bool Inited() const override { return store_.Inited(); }\n";
        h += "    void Init(const ::cfg::Json& root) override { store_.Init(root); }\n";
        h += "    void Clear() override { store_.Clear(); }\n";
        h += "    void ReleaseRefs() override { store_.ReleaseRefs(); }\n";
        h += "    void CheckRefs(std::vector<std::string>& problems) const override { "
             "store_.CheckRefs(problems); }\n\n";
        if (t.kind == "one") {
            h += "    // The row; empty before the table is loaded.\n";
            h += "    const " + ptr + "& Data() const { return store_.Data(); }\n";
            h += "    // One accessor per field of the row; each raises InvalidOperationException before "
                 "the table is loaded.\n";
            for (const Field& f : record.fields) {
                if (IsScalar(*f.type)) {
                    h += "    " + CppType(*f.type) + " " + f.name + "() const { return store_.Need()." +
                         f.name + "; }\n";
                } else {
                    h += "    const " + CppType(*f.type) + "& " + f.name +
                         "() const { return store_.Need()." + f.name + "; }\n";
                }
            }
        } else {
            h += "    // The rows in file order.\n";
            h += "    const std::vector<" + ptr + ">& DataList() const { return store_.DataList(); }\n";
        }
        if (t.kind == "map") {
            const std::string k = indexType(t.index[0]);
            const std::string kp = IndexParam(k);
            const std::string map = "::cfg::OrderedMap<" + k + ", " + ptr + ">";
            h += "    // The rows by " + t.index[0].first + ", in file order.\n";
            h += "    const " + map + "& DataMap() const { return store_.DataMap(); }\n";
            h += "    // The row, or empty when the key is absent.\n";
            h += "    " + ptr + " GetOrDefault(" + kp + " key) const { return store_.GetOrDefault(key); }\n";
            h += "    // The row; raises lang::KeyNotFoundException when the key is absent.\n";
            h += "    const " + ptr + "& Get(" + kp + " key) const { return store_.Get(key); }\n";
            h += "    const " + ptr + "& operator[](" + kp + " key) const { return Get(key); }\n";
        } else if (t.kind == "list") {
            for (std::size_t i = 0; i < t.index.size(); ++i) {
                const std::string kp = IndexParam(indexType(t.index[i]));
                h += "    // The row whose " + t.index[i].first + " is key, or empty.\n";
                h += "    " + ptr + " GetBy" + t.index[i].first + "(" + kp +
                     " key) const { return store_.template GetBy<" + std::to_string(i) + ">(key); }\n";
            }
        } else if (t.kind == "union") {
            std::string params, args;
            for (const auto& idx : t.index) {
                params += std::string(params.empty() ? "" : ", ") + IndexParam(indexType(idx)) + " " +
                          FirstLower(idx.first);
                args += std::string(args.empty() ? "" : ", ") + FirstLower(idx.first);
            }
            h += "    // The row with these key fields, or empty.\n";
            h += "    " + ptr + " Get(" + params + ") const { return store_.Get(" + args + "); }\n";
        }
        h += "\nprivate:\n    " + store + " store_;\n};\n\n";
        return h;
    }

    // -- files --
    std::string PartHeader(const std::string& file) const {
        std::set<std::string> named;
        std::set<std::string> forward;  // rows that references resolve to
        for (const auto& name : s_.beanOrder) {
            const BeanDef& b = s_.beans.at(name);
            if (b.file != file) continue;
            for (const auto& f : b.fields) {
                CollectNamed(*f.type, named);
                if (!f.refTable.empty()) forward.insert(FindTableByClass(f.refTable)->record);
            }
        }
        for (const auto& t : s_.tables)
            if (FindBean(t.record)->file == file)
                for (const auto& idx : t.index)
                    CollectNamed(*ParseTypeText(idx.second, t.where), named);
        std::string h = "#pragma once\n" + Preamble() + "\n" + CommonIncludes() + IncludesFor(named, file);
        for (const auto& name : s_.enumOrder) {
            const EnumDef& e = s_.enums.at(name);
            if (e.file == file && !e.externHeader.empty()) h += "#include \"" + e.externHeader + "\"\n";
        }
        h += "\n";
        for (const auto& r : forward)
            h += "namespace " + NamespaceOf(r) + " {\nclass " + ShortName(r) + ";\n}\n";
        if (!forward.empty()) h += "\n";
        for (const auto& name : s_.enumOrder) {
            const EnumDef& e = s_.enums.at(name);
            if (e.file == file) h += Open(NamespaceOf(e.name)) + EnumDecl(e) + Close(NamespaceOf(e.name));
        }
        for (const BeanDef* b : OrderedBeans(file))
            h += Open(NamespaceOf(b->name)) + BeanDecl(*b) + Close(NamespaceOf(b->name));
        for (const auto& t : s_.tables) {
            if (FindBean(t.record)->file == file)
                h += Open(NamespaceOf(t.cls)) + TableDecl(t) + Close(NamespaceOf(t.cls));
        }
        return h;
    }

    std::string PartSource(const std::string& file) const {
        std::string c = Preamble() + "#include \"config/gen/" + file +
                        ".h\"\n\n#include \"config/ExternalTypeUtil.h\"\n"
                        "#include \"config/JsonRead.h\"\n#include \"config/TextForm.h\"\n#include "
                        "\"config/gen/Tables.h\"\n\n";
        for (const BeanDef* b : OrderedBeans(file))
            c += Open(NamespaceOf(b->name)) + BeanSource(*b) + Close(NamespaceOf(b->name));
        return c;
    }

    static std::string MemberName(const TableDef& t) { return FirstLower(ShortName(t.cls)) + "_"; }

    std::string TablesHeader() const {
        std::string h = "#pragma once\n" + Preamble() + "\n#include \"config/TableRegistry.h\"\n";
        for (const auto& f : s_.files)
            if (f != s_.tablesFile) h += "#include \"config/gen/" + f + ".h\"\n";
        h += "\nnamespace cfg {\n\n";
        h += "// The tables root: one object per table, registered under its lower-case name in a\n"
             "// fixed order. Game code reads every table through Instance() once the tables are loaded.\n";
        h += "class Tables final : public ::cfg::TableRegistry {\npublic:\n    using ITable = "
             "::cfg::ITable;\n\n";
        h += "    // The one root, created on first use with every table registered and empty.\n";
        h += "    static Tables& Instance();\n\n";
        for (const auto& t : s_.tables)
            h += "    " + Qual(t.cls) + "& " + ShortName(t.cls) + "() noexcept { return " + MemberName(t) +
                 "; }\n";
        h += "\nprivate:\n    Tables();\n    ~Tables();\n\n";
        for (const auto& t : s_.tables)
            h += "    " + Qual(t.cls) + " " + MemberName(t) + ";\n";
        h += "};\n\n}  // namespace cfg\n";
        return h;
    }

    std::string TablesSource() const {
        std::string c = Preamble() + "#include \"config/gen/Tables.h\"\n\nnamespace cfg {\n\n";
        c += "Tables& Tables::Instance() {\n    static Tables instance;\n    return instance;\n}\n\n";
        c += "Tables::Tables() {\n";
        for (const auto& t : s_.tables)
            c += "    Register(\"" + t.reg + "\", " + MemberName(t) + ");\n";
        c += "}\n\nTables::~Tables() { ReleaseAllRefs(); }\n\n}  // namespace cfg\n";
        return c;
    }

    static void Write(const fs::path& path, const std::string& text) {
        {
            std::ifstream in(path, std::ios::binary);
            if (in) {
                std::ostringstream existing;
                existing << in.rdbuf();
                if (existing.str() == text) return;
            }
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + path.string());
        out << text;
    }

    Schema& s_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: korvo_tablegen <output dir> <schema file>...\n";
        return 2;
    }
    try {
        Schema schema;
        for (int i = 2; i < argc; ++i)
            ParseFile(schema, argv[i]);
        if (schema.tablesFile.empty()) throw std::runtime_error("no table lines in the schemas");
        Generator generator(schema);
        generator.Check();
        generator.WriteAll(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "korvo_tablegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

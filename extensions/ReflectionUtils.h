/*
 * Looks members up by walking the base chain of a registered type, then reads, writes or invokes
 * them through the accessors stored at registration. For an object, Resolve first finds its
 * run-time type, then the member, then the address of the base part that declared it, because the
 * accessors cast the raw pointer to exactly that class. For a type, the static overloads skip this
 * and pass no instance. The field enumeration is separate: it yields descriptions only, and its
 * enumerator borrows a pooled stack while it runs.
 */
#pragma once
// Finding, reading, writing and invoking the members that registrations declared
// (see RuntimeType.h), by exact, case-sensitive name. Nothing outside the registry
// can be reached: an unregistered type or member is simply not found.
//
// Searches:
//  - public: the type's public members, then its base's, and so on up the chain;
//  - non-public: the type's own non-public members, then its base's, and so on
//    (so private members of base classes are found);
//  - plain (GetInstanceField, GetStaticMethod, ...): non-public first, then public.
// Finders return null when nothing matches; the value operations raise
// NullReferenceException for a missing member or a null instance.

#include <any>
#include <iterator>
#include <stack>
#include <string_view>
#include <type_traits>
#include <vector>

#include "extensions/CommonPool.h"
#include "extensions/RuntimeType.h"

namespace EngineExtensions {

class ReflectionUtils {
public:
    ReflectionUtils() = delete;

    // The type registered under `fullName` in the same module as `type`, or null.
    static const Type* GetOtherTypeInSameAssembly(const Type* type, std::string_view fullName);
    // Every type registered in the module, in registration order (never fails).
    static std::vector<const Type*> GetTypesSafely(std::string_view module);

// Writes six finders for one kind of member; token pasting builds the names, so Field yields
// GetInstanceField and GetPublicStaticField among others. The plain finders finish the non-public
// search of the whole chain before trying public members, so a non-public "hp" in a base class
// wins over a public "hp" in the derived class.
#define KORVO_REFLECTION_FINDERS(Kind, Info)                                                 \
    static const Info* GetPublicInstance##Kind(const Type* type, std::string_view name) {    \
        return FindPublic<Info>(type, name, false);                                          \
    }                                                                                        \
    static const Info* GetNonPublicInstance##Kind(const Type* type, std::string_view name) { \
        return FindNonPublic<Info>(type, name, false);                                       \
    }                                                                                        \
    static const Info* GetInstance##Kind(const Type* type, std::string_view name) {          \
        const Info* m = FindNonPublic<Info>(type, name, false);                              \
        return m ? m : FindPublic<Info>(type, name, false);                                  \
    }                                                                                        \
    static const Info* GetPublicStatic##Kind(const Type* type, std::string_view name) {      \
        return FindPublic<Info>(type, name, true);                                           \
    }                                                                                        \
    static const Info* GetNonPublicStatic##Kind(const Type* type, std::string_view name) {   \
        return FindNonPublic<Info>(type, name, true);                                        \
    }                                                                                        \
    static const Info* GetStatic##Kind(const Type* type, std::string_view name) {            \
        const Info* m = FindNonPublic<Info>(type, name, true);                               \
        return m ? m : FindPublic<Info>(type, name, true);                                   \
    }
    KORVO_REFLECTION_FINDERS(Field, FieldInfo)
    KORVO_REFLECTION_FINDERS(Property, PropertyInfo)
    KORVO_REFLECTION_FINDERS(Method, MethodInfo)
#undef KORVO_REFLECTION_FINDERS

    // Instance members, found on the instance's run-time type.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Type>) static void SetFieldValue(T* instance,
                                                                                   std::string_view fieldName,
                                                                                   const std::any& value) {
        // The constraint on T keeps Type pointers out of this template. Without it a non-const
        // Type* would match here better than the static overload and be treated as an ordinary
        // object. `self` already points to the declaring class, as the accessor requires.
        auto [info, self] = Resolve<FieldInfo>(instance, fieldName);
        info->SetValue(self, value);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Type>) static std::any
        GetFieldValue(T* instance, std::string_view fieldName) {
        auto [info, self] = Resolve<FieldInfo>(instance, fieldName);
        return info->GetValue(self);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Type>) static void SetPropertyValue(
        T* instance, std::string_view propertyName, const std::any& value) {
        auto [info, self] = Resolve<PropertyInfo>(instance, propertyName);
        info->SetValue(self, value);
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Type>) static std::any
        GetPropertyValue(T* instance, std::string_view propertyName) {
        auto [info, self] = Resolve<PropertyInfo>(instance, propertyName);
        return info->GetValue(self);
    }
    // The lookup goes by name alone and ignores the arguments. Of several methods registered under
    // one name with the same access in a class, only the first is reached, and Invoke then checks
    // the argument count against that one.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Type>) static std::any
        InvokeMethod(T* instance, std::string_view methodName, const std::vector<std::any>& parameters = {}) {
        auto [info, self] = Resolve<MethodInfo>(instance, methodName);
        return info->Invoke(self, parameters);
    }

    // Static members of a type.
    static void SetFieldValue(const Type* type, std::string_view fieldName, const std::any& value);
    // Bases are searched too, so a static field declared by a base class can be read through a
    // derived type.
    static std::any GetFieldValue(const Type* type, std::string_view fieldName);
    static void SetPropertyValue(const Type* type, std::string_view propertyName, const std::any& value);
    static std::any GetPropertyValue(const Type* type, std::string_view propertyName);
    static std::any InvokeMethod(const Type* type, std::string_view methodName,
                                 const std::vector<std::any>& parameters = {});

    // Every instance field, public and non-public, declared by the classes of
    // `type`'s chain below `baseTypeExclusive` (null: the whole chain), the most basic
    // class first and each class's fields in registration order. Evaluated lazily;
    // every enumeration starts afresh.
    class InstanceFieldsEnumerable {
    public:
        // Holds the position of one pass: the classes still to visit, the class being read and the
        // index of its next field. Its pointers refer into the registry, so TypeRegistry::Clear
        // must not run during a pass.
        class Enumerator {
        public:
            Enumerator(const Type* type, const Type* baseTypeExclusive)
                : type_(type), stop_(baseTypeExclusive) {}
            // Moving hands over the pooled stack together with the position. The source is left
            // without a stack, so its destructor returns nothing to the pool.
            Enumerator(Enumerator&&) noexcept = default;
            Enumerator& operator=(Enumerator&&) noexcept = default;
            ~Enumerator() { Dispose(); }

            // Null before the first MoveNext and after the end, so dereference it only when
            // MoveNext returned true.
            const FieldInfo* Current() const { return current_; }
            bool MoveNext();
            // Not supported: NotSupportedException.
            [[noreturn]] void Reset() { throw lang::NotSupportedException(); }
            // Gives the stack back to its pool (also done at the end and on destruction).
            void Dispose() {
                // The test keeps null from reaching the pool when the enumerator was never started
                // or was moved from.
                if (stack_) StackPool<const Type*>::global().Despawn(std::move(stack_));
            }

        private:
            const Type* type_;
            const Type* stop_;
            std::unique_ptr<std::stack<const Type*>> stack_;
            const Type* declaring_ = nullptr;
            std::size_t next_ = 0;
            const FieldInfo* current_ = nullptr;
            // Delays the walk up the chain and the borrowing of a stack until the first MoveNext.
            bool started_ = false;
        };

        // Adapts the enumerator to range-based for. Copies share one enumerator, so advancing one
        // moves the others as well; this is a single-pass iterator.
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = FieldInfo;
            using difference_type = std::ptrdiff_t;
            using pointer = const FieldInfo*;
            using reference = const FieldInfo&;

            iterator() = default;
            // Steps to the first field at once. If there is none, the pointer is dropped and the
            // iterator equals end(), so a loop over an empty sequence never runs its body.
            explicit iterator(Enumerator e) : e_(std::make_shared<Enumerator>(std::move(e))) {
                if (!e_->MoveNext()) e_.reset();
            }
            const FieldInfo& operator*() const { return *e_->Current(); }
            const FieldInfo* operator->() const { return e_->Current(); }
            // Must not be called on an end iterator, which has no enumerator to advance.
            iterator& operator++() {
                if (!e_->MoveNext()) e_.reset();
                return *this;
            }
            // Compares the identity of the enumerator, not the field reached: two separate begin()
            // iterators differ even on the same field. It is meant for the test against end(),
            // where both pointers are null.
            bool operator==(const iterator& o) const { return e_ == o.e_; }

        private:
            std::shared_ptr<Enumerator> e_;
        };

        InstanceFieldsEnumerable(const Type* type, const Type* baseTypeExclusive)
            : type_(type), stop_(baseTypeExclusive) {}
        Enumerator GetEnumerator() const { return Enumerator(type_, stop_); }
        iterator begin() const { return iterator(GetEnumerator()); }
        iterator end() const { return iterator(); }

    private:
        const Type* type_;
        const Type* stop_;
    };
    static InstanceFieldsEnumerable GetInstanceFields(const Type* type,
                                                      const Type* baseTypeExclusive = nullptr) {
        return InstanceFieldsEnumerable(type, baseTypeExclusive);
    }

private:
    // Picks the list at compile time. The last branch takes any Info other than the two named, so
    // a new kind of member needs its own branch.
    template <class Info>
    static const std::vector<Info>& MembersOf(const Type* t) {
        if constexpr (std::is_same_v<Info, FieldInfo>) {
            return t->DeclaredFields();
        } else if constexpr (std::is_same_v<Info, PropertyInfo>) {
            return t->DeclaredProperties();
        } else {
            return t->DeclaredMethods();
        }
    }
    // `t` must not be null. The first match in registration order wins, and the result points into
    // the type's own vector, so registering further members on that type can invalidate it.
    template <class Info>
    static const Info* FindIn(const Type* t, std::string_view name, bool isStatic, bool isPublic) {
        for (const Info& m : MembersOf<Info>(t))
            if (m.isStatic == isStatic && m.isPublic == isPublic && m.name == name) return &m;
        return nullptr;
    }
    // The nearest class wins, so a derived member hides a base member of the same name. A null
    // type skips the loop and gives null.
    template <class Info>
    static const Info* FindPublic(const Type* type, std::string_view name, bool isStatic) {
        for (const Type* t = type; t; t = t->BaseType())
            if (const Info* m = FindIn<Info>(t, name, isStatic, true)) return m;
        return nullptr;
    }
    template <class Info>
    static const Info* FindNonPublic(const Type* type, std::string_view name, bool isStatic) {
        for (const Type* t = type; t; t = t->BaseType())
            if (const Info* m = FindIn<Info>(t, name, isStatic, false)) return m;
        return nullptr;
    }

    // Returns the member together with the object's address as the declaring class. An object
    // whose run-time class is unregistered is looked up as its static type T instead.
    template <class Info, class T>
    static std::pair<const Info*, void*> Resolve(T* instance, std::string_view name) {
        if (!instance) throw lang::NullReferenceException();
        auto [type, self] = TypeRegistry::Describe(instance);
        const Info* info = nullptr;
        if (type) {
            if constexpr (std::is_same_v<Info, FieldInfo>) {
                info = GetInstanceField(type, name);
            } else if constexpr (std::is_same_v<Info, PropertyInfo>) {
                info = GetInstanceProperty(type, name);
            } else {
                info = GetInstanceMethod(type, name);
            }
        }
        // Covers both an unregistered type and a missing member.
        if (!info) throw lang::NullReferenceException();
        // A base part may lie at another address than the whole object, for instance with multiple
        // inheritance, so the pointer is converted before any accessor casts it.
        void* declared = type->UpcastTo(self, info->declaringType);
        if (!declared) throw lang::NullReferenceException();
        return {info, declared};
    }
};

}  // namespace EngineExtensions

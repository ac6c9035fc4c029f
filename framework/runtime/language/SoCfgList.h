#pragma once
// SoCfgList<>: the base of the list data assets of configuration; SoCfgList<T>
// holds its entries, in order. TextAssetList (the script texts at
// "Config/Scripts") is the list of text assets.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"

template <class T = void>
class SoCfgList;

template <>
class SoCfgList<void> : public engine::ScriptableObject {
protected:
    explicit SoCfgList(std::string name) : engine::ScriptableObject(std::move(name)) {}
};

template <class T>
class SoCfgList : public SoCfgList<> {
public:
    std::vector<std::shared_ptr<T>> list;

protected:
    explicit SoCfgList(std::string name) : SoCfgList<>(std::move(name)) {}
};

class TextAssetList : public SoCfgList<engine::TextAsset> {
public:
    explicit TextAssetList(std::string name = "TextAssetList")
        : SoCfgList<engine::TextAsset>(std::move(name)) {}

    // Registers how a text-asset list is read from a file of the asset folder:
    // the asset list's JSON array of text-asset addresses (see engine::AssetList);
    // entries of other kinds are left out. Content registration calls it after
    // every engine reset.
    static void RegisterAssetKind();
};

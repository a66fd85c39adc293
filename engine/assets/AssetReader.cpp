/*
 * Turns one content file into an asset or a scene's object tree. Read chooses by extension and
 * then by the top-level key, while ReadScene goes straight to the tree reader. Each JSON path
 * builds a ReadContext from the parsed file, the registry and the cache, and runs inside Guarded.
 */
#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldApplier.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTreeReader.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ValueReader.h"

namespace engine {
namespace {

std::shared_ptr<Asset> ReadConfig(ReadContext& context) {
    const JsonFile& file = context.file;
    const Json& root = file.Root();
    const JsonPath document;
    file.CheckKeys(root, document, {"type", "fields"});
    const JsonPath typePath = document.Key("type");
    // at() throws on a missing key, but ReadJsonAsset calls this only after finding "type".
    const Json& typeName = root.at("type");
    if (!typeName.is_string()) {
        file.Fail(typePath, "expected an asset type name, got " + JsonFile::Describe(typeName));
    }
    const AssetType* type = context.registry.FindAsset(typeName.get<std::string>());
    if (!type) {
        file.Fail(typePath, "unknown asset type '" + typeName.get<std::string>() + "'");
    }
    std::shared_ptr<Asset> asset = type->Create();
    // "fields" is optional; without it the asset keeps the values it was created with.
    if (auto fields = root.find("fields"); fields != root.end()) {
        // All fields are read before the first is applied, so an error in a later one leaves no
        // half-filled asset.
        const AuthoredFields values =
            ValueReader(context).ReadFields(*type, *fields, document.Key("fields"));
        // FieldOwner supplies the exact type's address, which can differ from the Asset pointer
        // when a type has several bases.
        ApplyFields(values, type->FieldOwner(asset.get()), {});
    }
    return asset;
}

std::shared_ptr<Asset> ReadJsonAsset(ReadContext& context) {
    const JsonFile& json = context.file;
    json.ExpectObject(json.Root(), JsonPath());
    // "root" is tested first, so a file with both keys is read as a template.
    if (json.Root().contains("root")) {
        context.objectReferences = true;
        return std::make_shared<Template>(
            std::make_unique<const ObjectTree>(ObjectTreeReader(context).ReadTemplate()));
    }
    if (json.Root().contains("type")) {
        return ReadConfig(context);
    }
    json.Fail(JsonPath(),
              "expected a template (with a \"root\" object) or a config asset (with a "
              "\"type\" and its \"fields\")");
}

// The readers check each value's kind before converting it, so the JSON library throwing here
// is a reader bug; it still fails only this load, never the game. Fuzzing builds let it escape,
// so the fuzzer reports the missing check.
template <class Read>
auto Guarded(const JsonFile& json, Read read) {
    // Only the library's exceptions are caught; an AssetError from a reader passes through with
    // its own message.
    try {
        return read();
    } catch (const Json::exception& error) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
        throw;
#endif
        json.Fail(JsonPath(), std::string("unexpected JSON library error: ") + error.what());
    }
}

}  // namespace

std::shared_ptr<Asset> AssetReader::Read(const std::filesystem::path& file) const {
    // The comparison is case-sensitive, and every other extension is parsed as JSON.
    if (file.extension() == ".txt") {
        return std::make_shared<TextAsset>(ReadTextFile(file));
    }
    const JsonFile json(file, cache_.SharedParsedFiles());
    ReadContext context{json, registry_, cache_};
    return Guarded(json, [&] { return ReadJsonAsset(context); });
}

ObjectTree AssetReader::ReadScene(const std::filesystem::path& file) const {
    const JsonFile json(file, cache_.SharedParsedFiles());
    ReadContext context{json, registry_, cache_, /*objectReferences=*/true};
    return Guarded(json, [&] { return ObjectTreeReader(context).ReadScene(); });
}

}  // namespace engine

#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/FieldApplier.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTreeReader.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/ValueReader.h"

namespace engine {
namespace {

std::shared_ptr<Asset> ReadConfig(ReadContext& context) {
    const JsonFile& file = context.file;
    const Json& root = file.Root();
    file.CheckKeys(root, "", {"type", "fields"});
    const Json& typeName = root.at("type");
    if (!typeName.is_string()) {
        file.Fail("/type", "expected an asset type name, got " + JsonFile::Describe(typeName));
    }
    const AssetType* type = context.registry.FindAsset(typeName.get<std::string>());
    if (!type) {
        file.Fail("/type", "unknown asset type '" + typeName.get<std::string>() + "'");
    }
    std::shared_ptr<Asset> asset = type->Create();
    if (auto fields = root.find("fields"); fields != root.end()) {
        const AuthoredFields values = ValueReader(context).ReadFields(*type, *fields, "/fields");
        ApplyFields(values, type->FieldOwner(asset.get()), {});
    }
    return asset;
}

}  // namespace

std::shared_ptr<Asset> AssetReader::Read(const std::filesystem::path& file) const {
    if (file.extension() == ".txt") {
        return std::make_shared<TextAsset>(ReadTextFile(file));
    }
    const JsonFile json(file);
    json.ExpectObject(json.Root(), "");
    ReadContext context{json, registry_, cache_};
    if (json.Root().contains("root")) {
        context.objectReferences = true;
        return std::make_shared<Template>(
            std::make_unique<const ObjectTree>(ObjectTreeReader(context).ReadTemplate()));
    }
    if (json.Root().contains("type")) {
        return ReadConfig(context);
    }
    json.Fail("",
              "expected a template (with a \"root\" object) or a config asset (with a "
              "\"type\" and its \"fields\")");
}

}  // namespace engine

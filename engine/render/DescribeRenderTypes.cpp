/*
 * Tells the type registry how content names the render enums, structs, the material asset and the
 * render components, and which accessors read and write their properties. DescribeRenderTypes is
 * the entry point: it registers enums and small structs first, then hands a Describe function to
 * the registry for the material and for each component. Where an engine type has no accessor pair
 * of the right form, lambdas convert: material properties become lists of named entries, meshes
 * become primitive shapes, and bone pointers become handles. The accessors work on the object
 * passed to them and keep no state between calls.
 */
#include "engine/render/DescribeRenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// A material's named properties as content lists them.
struct ColorProperty {
    std::string name;
    Color value = Color::White();
};

struct FloatProperty {
    std::string name;
    float value = 0.0f;
};

// The reader in DescribeMaterialProperties fills this by position, so the order of the fields
// matters: offset and scale have the same type, and swapping them would still compile.
struct TextureProperty {
    std::string name;
    std::string texture;
    Vector2 offset;
    // An entry that gives no scale keeps 1 by 1, while its offset has no initializer of its own
    // here.
    Vector2 scale = Vector2::One();
};

// A list field of the material's properties of one kind: read is (material, name) -> Entry,
// write is (material, entry). A material asset starts with no properties, so setting each
// listed one gives exactly the list.
template <class Entry, class Read, class Write>
void PropertyList(TypeDescription<Material>& type, std::string name, MaterialPropertyType kind,
                  Read read, Write write) {
    // Entry has to be named by the caller, since no parameter's type mentions it; Read and Write
    // are deduced from the lambdas. The accessors capture kind, read and write by value, so they
    // hold no reference to this function's parameters after it returns.
    type.Property(
        std::move(name),
        [kind, read](const Material& material) {
            std::vector<Entry> entries;
            // The entries follow the order in which GetPropertyNames lists the names, and only
            // names of this kind are asked for.
            for (const std::string& property : material.GetPropertyNames(kind)) {
                entries.push_back(read(material, property));
            }
            return entries;
        },
        [write](Material& material, const std::vector<Entry>& entries) {
            // Entries are applied in list order, so if a name occurs twice, the later entry is
            // written last. Names missing from the list are left untouched, and an empty list
            // changes nothing.
            for (const Entry& entry : entries) {
                write(material, entry);
            }
        });
}

// Splits the material's named properties into three lists by kind, because each kind has its own
// value type and its own getters and setters on Material. A new kind needs an entry struct, a
// PropertyList call here and a RegisterStruct call in DescribeRenderTypes.
void DescribeMaterialProperties(TypeDescription<Material>& type) {
    PropertyList<ColorProperty>(
        type, "colors", MaterialPropertyType::Color,
        [](const Material& material, const std::string& name) {
            return ColorProperty{name, material.GetColor(name)};
        },
        [](Material& material, const ColorProperty& color) {
            material.SetColor(color.name, color.value);
        });
    PropertyList<FloatProperty>(
        type, "floats", MaterialPropertyType::Float,
        [](const Material& material, const std::string& name) {
            return FloatProperty{name, material.GetFloat(name)};
        },
        [](Material& material, const FloatProperty& property) {
            material.SetFloat(property.name, property.value);
        });
    PropertyList<TextureProperty>(
        type, "textures", MaterialPropertyType::Texture,
        [](const Material& material, const std::string& name) {
            return TextureProperty{name, material.GetTexture(name), material.GetTextureOffset(name),
                                   material.GetTextureScale(name)};
        },
        [](Material& material, const TextureProperty& texture) {
            // One entry spreads over three setters that share the name as key, matching the three
            // getters in the reader above; a field added to TextureProperty has to appear in both
            // lambdas.
            material.SetTexture(texture.name, texture.texture);
            material.SetTextureOffset(texture.name, texture.offset);
            material.SetTextureScale(texture.name, texture.scale);
        });
}

// Besides the named lists, a material has two single properties, its shader name and its color,
// which go through Material's own unnamed accessors.
void DescribeMaterial(TypeDescription<Material>& type) {
    // The name is the asset's file name, as for every asset.
    type.Property("shader", &Material::ShaderName, &Material::SetShaderName)
        .Property(
            "color", [](const Material& material) { return material.Color(); },
            [](Material& material, Color color) { material.SetColor(color); });
    DescribeMaterialProperties(type);
}

// Values pass through the setters, not straight into fields, so their rules hold for content too:
// a targetTexture of 0 by 256 pixels is stored as 1 by 256 by SetTargetTexture.
void DescribeCamera(TypeDescription<Camera>& type) {
    type.Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
        .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Property("depth", &Camera::Depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
        .Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor)
        .Property("targetTexture", &Camera::TargetTexture, &Camera::SetTargetTexture);
}

// Content names one of the built-in shapes. An enum is written whole, so the value read from a
// renderer without a built-in mesh never shows.
template <class Owner>
void BuiltInMesh(TypeDescription<Owner>& type) {
    // Reading turns the mesh into its shape and writing builds the mesh back from the shape, so a
    // sphere mesh reads as Sphere and is set again through Mesh::Primitive.
    type.Property(
        "mesh",
        [](const Owner& owner) {
            const auto& mesh = owner.SharedMesh();
            // Covers two cases with the Cube fallback: no mesh at all, and a mesh that has no
            // primitive shape. The null test has to come first, as Shape() is called through the
            // pointer.
            return mesh && mesh->Shape() ? *mesh->Shape() : PrimitiveType::Cube;
        },
        [](Owner& owner, PrimitiveType shape) { owner.SetSharedMesh(Mesh::Primitive(shape)); });
}

void DescribeMeshFilter(TypeDescription<MeshFilter>& type) {
    BuiltInMesh(type);
}

// The accessors belong to the base class Renderer, so this and the skinned renderer share them.
// The mesh is not listed here: for this pair of components it is a property of MeshFilter.
void DescribeMeshRenderer(TypeDescription<MeshRenderer>& type) {
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
}

// Unlike MeshRenderer, this component carries its own mesh, so it takes both the mesh and the
// material property, and adds its skeleton.
void DescribeSkinnedMeshRenderer(TypeDescription<SkinnedMeshRenderer>& type) {
    BuiltInMesh(type);
    type.Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property(
            "rootBone",
            [](const SkinnedMeshRenderer& renderer) {
                // The renderer works with plain Transform pointers while the property is a Handle,
                // so reading wraps the pointer and writing unwraps it with Get().
                return Handle<Transform>(renderer.RootBone());
            },
            [](SkinnedMeshRenderer& renderer, Handle<Transform> bone) {
                renderer.SetRootBone(bone.Get());
            })
        .Property(
            "bones",
            [](const SkinnedMeshRenderer& renderer) {
                const std::vector<Transform*> bones = renderer.Bones();
                // The range constructor wraps each pointer in a Handle, in the same order.
                return std::vector<Handle<Transform>>(bones.begin(), bones.end());
            },
            [](SkinnedMeshRenderer& renderer, const std::vector<Handle<Transform>>& bones) {
                std::vector<Transform*> pointers;
                for (const Handle<Transform>& bone : bones) {
                    // Every handle yields one pointer, with none skipped, so a bone keeps its
                    // index: the third handle in the list is the third bone given to SetBones.
                    pointers.push_back(bone.Get());
                }
                renderer.SetBones(pointers);
            });
}

void DescribeLight(TypeDescription<Light>& type) {
    type.Property("type", &Light::Type, &Light::SetType)
        .Property("color", &Light::Color, &Light::SetColor)
        .Property("intensity", &Light::Intensity, &Light::SetIntensity)
        .Property("range", &Light::Range, &Light::SetRange);
}

void DescribeParticleSystem(TypeDescription<ParticleSystem>& type) {
    type.Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
        .Property("loop", &ParticleSystem::Loop, &ParticleSystem::SetLoop)
        .Property("playOnAwake", &ParticleSystem::PlayOnAwake, &ParticleSystem::SetPlayOnAwake)
        .Property("startLifetime", &ParticleSystem::StartLifetime,
                  &ParticleSystem::SetStartLifetime);
}

}  // namespace

// Within this function, the types used by a property come before their owner, such as the three
// material structs before Material and RenderTexture before Camera.
void DescribeRenderTypes(TypeRegistry& registry) {
    // The strings are independent of the enumerators: renaming an enumerator in code leaves its
    // registered name as it is, and a new enumerator has no name until it is added to its list.
    registry.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                            {{"Skybox", CameraClearFlags::Skybox},
                                             {"SolidColor", CameraClearFlags::SolidColor},
                                             {"Depth", CameraClearFlags::Depth},
                                             {"Nothing", CameraClearFlags::Nothing}});
    registry.RegisterEnum<LightType>("LightType", {{"Spot", LightType::Spot},
                                                   {"Directional", LightType::Directional},
                                                   {"Point", LightType::Point}});
    registry.RegisterEnum<AmbientMode>("AmbientMode", {{"Skybox", AmbientMode::Skybox},
                                                       {"Trilight", AmbientMode::Trilight},
                                                       {"Flat", AmbientMode::Flat},
                                                       {"Custom", AmbientMode::Custom}});
    registry.RegisterEnum<FogMode>("FogMode",
                                   {{"Linear", FogMode::Linear},
                                    {"Exponential", FogMode::Exponential},
                                    {"ExponentialSquared", FogMode::ExponentialSquared}});
    registry.RegisterEnum<PrimitiveType>("PrimitiveType", {{"Sphere", PrimitiveType::Sphere},
                                                           {"Capsule", PrimitiveType::Capsule},
                                                           {"Cylinder", PrimitiveType::Cylinder},
                                                           {"Cube", PrimitiveType::Cube},
                                                           {"Plane", PrimitiveType::Plane},
                                                           {"Quad", PrimitiveType::Quad}});
    // ColorProperty and the other two entry structs are private to this source file, so the
    // registered name is what identifies them elsewhere. It differs from the C++ name.
    registry.RegisterStruct<ColorProperty>("MaterialColor", [](auto& type) {
        type.Field("name", &ColorProperty::name).Field("value", &ColorProperty::value);
    });
    registry.RegisterStruct<FloatProperty>("MaterialFloat", [](auto& type) {
        type.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
    });
    registry.RegisterStruct<TextureProperty>("MaterialTexture", [](auto& type) {
        type.Field("name", &TextureProperty::name)
            .Field("texture", &TextureProperty::texture)
            .Field("offset", &TextureProperty::offset)
            .Field("scale", &TextureProperty::scale);
    });
    registry.RegisterAsset<Material>("Material", DescribeMaterial);
    // Fields are bound directly here, so width and height are taken as they are; the minimum of 1
    // applies when a camera receives the texture.
    registry.RegisterStruct<RenderTexture>("RenderTexture", [](auto& type) {
        type.Field("name", &RenderTexture::name)
            .Field("width", &RenderTexture::width)
            .Field("height", &RenderTexture::height);
    });

    registry.RegisterComponent<Camera>("Camera", DescribeCamera);
    registry.RegisterComponent<MeshFilter>("MeshFilter", DescribeMeshFilter);
    registry.RegisterComponent<MeshRenderer>("MeshRenderer", DescribeMeshRenderer);
    registry.RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                                    DescribeSkinnedMeshRenderer);
    registry.RegisterComponent<Light>("Light", DescribeLight);
    registry.RegisterComponent<ParticleSystem>("ParticleSystem", DescribeParticleSystem);
}

}  // namespace engine

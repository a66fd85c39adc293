/*
 * Registers two kit enums and one component with the type registry, under the names content uses
 * for them.
 */
#include "services/RegisterServicesTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/kits/AttributionConfig.h"
#include "engine/kits/BannerPosition.h"
#include "services/SDKInitializer.h"

void RegisterServicesTypes(engine::TypeRegistry& registry) {
    using engine::BannerPosition;
    // Each pair joins an authored name to its value. A position left out of this table would have
    // no name for content to use, and a changed name no longer matches content written with the
    // old one.
    registry.RegisterEnum<BannerPosition>("BannerPosition",
                                          {{"TopLeft", BannerPosition::TopLeft},
                                           {"TopCenter", BannerPosition::TopCenter},
                                           {"TopRight", BannerPosition::TopRight},
                                           {"Centered", BannerPosition::Centered},
                                           {"CenterLeft", BannerPosition::CenterLeft},
                                           {"CenterRight", BannerPosition::CenterRight},
                                           {"BottomLeft", BannerPosition::BottomLeft},
                                           {"BottomCenter", BannerPosition::BottomCenter},
                                           {"BottomRight", BannerPosition::BottomRight}});
    registry.RegisterEnum<engine::AttributionEnvironment>(
        "AttributionEnvironment", {{"Sandbox", engine::AttributionEnvironment::Sandbox},
                                   {"Production", engine::AttributionEnvironment::Production}});

    // The component's bannerPosition and attributionEnvironment settings take their values from
    // the two enums registered above.
    registry.RegisterComponent<VarnLibrary::SDKInitializer>("SDKInitializer");
}

/*
 * Collects the rigid bodies under the object once at the start and throws them outwards on
 * request. Explosion works on the list that Start fills, so an earlier call finds no pieces and
 * does nothing.
 */
#include "gameplay/dressing/Melon.h"

#include "engine/assets/TypeDescription.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void Melon::Describe(engine::TypeDescription<Melon>& type) {
    type.Field("force", &Melon::force)
        .Field("radius", &Melon::radius)
        .Field("splashVFX", &Melon::splashVFX);
}

void Melon::Start() {
    rbList.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) {
        rbList.emplace_back(body);
    }
}

void Melon::Explosion() {
    const engine::Vector3 centre = GetTransform()->Position();
    for (const auto& piece : rbList) {
        engine::Rigidbody* body = piece.Get();
        if (!body) {
            continue;
        }
        // Being inside the loop, the splash appears only if at least one piece is left.
        if (engine::GameObject* splash = splashVFX.Get()) {
            splash->SetActive(true);
        }
        // A kinematic body ignores forces, so it must turn dynamic before the push.
        body->SetIsKinematic(false);
        body->AddExplosionForce(force, centre, radius);
    }
}

/*
 * Checks that player and partner templates have the tag, body, colliders and anchors the game
 * relies on. CheckSkaters picks the places where a Player or Partner is declared and passes them
 * to CheckPlayer or CheckPartner, which both begin with the shared CheckBody and then test their
 * own fields. A failed test is reported and the next one still runs, so one skater can collect
 * several reports. The PlayerModelRef is checked in two places: its presence from the player, its
 * animator from the component itself.
 */
#include <string>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerModelRef.h"
#include "validation/ContentCheck.h"
#include "validation/rules/Rules.h"

namespace validation {
namespace {

// A skater's body: its tag, a kinematic Rigidbody and, for the player, a trigger volume.
template <class Skater>
void CheckBody(ContentCheck& check, const PlacedComponent<Skater>& skater, const char* tag,
               bool needsTrigger) {
    const engine::GameObject& object = *skater.component->GetGameObject();
    const std::string place = skater.built->source.ObjectSource(object);
    const ContentFile& file = *skater.built->file;
    if (!object.CompareTag(tag)) {
        check.Report(file, place, fmt::format("the skater is tagged '{}'", object.Tag()),
                     fmt::format("the tag {}: the stage's triggers know the skater by it", tag));
    }
    const auto* body = object.GetComponent<engine::Rigidbody>();
    // A missing body and one that is not kinematic share this branch; the null test comes first
    // and also picks the message.
    if (!body || !body->IsKinematic()) {
        check.Report(
            file, place,
            body ? "the skater's Rigidbody is not kinematic" : "the skater has no Rigidbody",
            "a kinematic Rigidbody: the skater moves itself and meets triggers");
    }
    // CheckPartner passes false and looks at the partner's two named colliders itself.
    if (!needsTrigger) {
        return;
    }
    // One trigger on the skater's own object is enough; the report below is reached only when the
    // loop finds none.
    for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (collider->IsTrigger()) {
            return;
        }
    }
    check.Report(file, place, "the skater has no trigger collider",
                 "a trigger collider on the skater: it meets obstacles, gems and end points");
}

void CheckAnchorSet(ContentCheck& check, const PlacedComponent<Player>& player, const char* field,
                    const engine::Transform* anchor) {
    if (!anchor) {
        check.Report(*player.built->file, player.Place(field), fmt::format("{} is not set", field),
                     "an anchor object of the player template (the partner's places)");
    }
}

void CheckPlayer(ContentCheck& check, const PlacedComponent<Player>& placed) {
    const Player& player = *placed.component;
    CheckBody(check, placed, "Player", true);
    const auto& anchors = player.CameraPositions();
    // all_of is true for an empty list, which is why emptiness needs its own test below. One empty
    // entry among several is enough for a report.
    const bool allSet = std::all_of(anchors.begin(), anchors.end(),
                                    [](const auto& anchor) { return bool(anchor); });
    if (anchors.empty() || !allSet) {
        check.Report(*placed.built->file, placed.Place("cameraPositions"),
                     anchors.empty() ? "cameraPositions is empty: the camera would not follow"
                                     : "cameraPositions has an empty entry",
                     "at least one camera anchor; entry 0 is the camera's default");
    }
    // Each anchor is tested on its own, so a player lacking two of them gets two reports, each
    // placed at its field.
    CheckAnchorSet(check, placed, "partnerPoint", player.PartnerPoint());
    CheckAnchorSet(check, placed, "partnerCoupleMovePoint", player.PartnerCoupleMovePoint());
    CheckAnchorSet(check, placed, "partnerCoupleSequenceBeginPoint",
                   player.PartnerCoupleSequenceBeginPoint());
    CheckAnchorSet(check, placed, "partnerEndPointStart", player.PartnerEndPointStart());
    CheckAnchorSet(check, placed, "partnerEndPointEnd", player.PartnerEndPointEnd());
    // The search covers the player's children because the model is nested below it. Whether the
    // model's animator is set is left to the last loop of CheckSkaters.
    if (!player.GetComponentInChildren<PlayerModelRef>(true)) {
        check.Report(*placed.built->file,
                     placed.built->source.ObjectSource(*player.GetGameObject()),
                     "no PlayerModelRef below the player: it would have no animator",
                     "a model child nesting Skaters/Figure, with PlayerModelRef and AnimEvents");
    }
}

void CheckPartner(ContentCheck& check, const PlacedComponent<Partner>& placed) {
    const Partner& partner = *placed.component;
    const ContentFile& file = *placed.built->file;
    CheckBody(check, placed, "Partner", false);
    const engine::Collider* body = partner.PartnerCollider();
    // Objects are compared by address: a collider on a child fails even if it is tagged Partner.
    // The null test guards the two calls after it and chooses between the messages.
    if (!body || body->GetGameObject() != partner.GetGameObject() ||
        !body->GetGameObject()->CompareTag("Partner")) {
        check.Report(file, placed.Place("partnerCollider"),
                     body ? "partnerCollider is not a collider of the partner's own object"
                          : "partnerCollider is not set",
                     "the body collider on the object carrying the Partner, tagged Partner");
    }
    const engine::Collider* request = partner.PartnerMoveCollider();
    // The reverse of the body collider: both must be tagged Partner, but this one's object must
    // not carry a Partner component. Assigning the body collider to both fields therefore fails
    // here, which keeps the two distinguishable.
    if (!request || request->GetComponent<Partner>() ||
        !request->GetGameObject()->CompareTag("Partner")) {
        check.Report(file, placed.Place("partnerMoveCollider"),
                     request ? "partnerMoveCollider is not on a child tagged Partner without a "
                               "Partner"
                             : "partnerMoveCollider is not set",
                     "the move-request collider on a child tagged Partner that carries no Partner");
    }
    if (!partner.Anim()) {
        check.Report(file, placed.Place("anim"), "anim is not set", "the partner model's Animator");
    }
}

}  // namespace

void CheckSkaters(ContentCheck& check) {
    for (const auto& player : check.ComponentsOf<Player>()) {
        if (player.DeclaredHere()) {
            CheckPlayer(check, player);
        }
    }
    for (const auto& partner : check.ComponentsOf<Partner>()) {
        if (partner.DeclaredHere()) {
            CheckPartner(check, partner);
        }
    }
    for (const auto& model : check.ComponentsOf<PlayerModelRef>()) {
        // Authors() limits the report to places that write anim themselves.
        if (model.Authors("anim") && !model.component->Anim()) {
            check.Report(*model.built->file, model.Place("anim"), "anim is not set",
                         "the model's Animator, which plays the player's moves");
        }
    }
}

}  // namespace validation

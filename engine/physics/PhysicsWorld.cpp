/*
 * Keeps one world's colliders and bodies in step with their transforms, runs the simulation and
 * reports trigger contacts. Each step applies requested moves, copies poses and shapes into the
 * Bullet scene, simulates if some body is dynamic, then tests the colliders that moved or changed
 * and dispatches enter and exit events. The order matters: bodies are built from the attachments
 * and shapes the collider sync has just found, and the trigger test needs the final poses.
 * Callbacks may remove colliders in the middle of dispatch, so contacts are keyed by serial number
 * and looked up again before use.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/BulletScene.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::BodyPart;
using detail::BodyProxy;
using detail::ColliderPair;
using detail::ColliderProxy;
using detail::ColliderRole;
using detail::PairSighting;
using detail::Pose;
using detail::ToBullet;
using detail::TriggerEvent;

namespace {

// Rays are cut at this length: longer ones lose float precision in their hit points.
constexpr float kMaximumRayLength = 10000.0f;

// Trigger events need a trigger and a Rigidbody in the pair; a body never meets itself.
Pose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

// Expresses pose in the local space of frame. With frame at (5,0,0) turned 180 degrees about y, a
// pose at (7,1,0) has the offset (2,1,0) and comes out at (-2,1,0).
Pose Relative(const Pose& frame, const Pose& pose) {
    const Quaternion inverse = Quaternion::Inverse(frame.rotation);
    return {inverse * (pose.position - frame.position), inverse * pose.rotation};
}

Vector3 Multiply(Vector3 v, const btVector3& factor) {
    return {v.x * factor.x(), v.y * factor.y(), v.z * factor.z()};
}

}  // namespace

// The two vectors own the proxies; the maps and the pointers handed to components only refer to
// them, so each removal must clear those references too.
struct PhysicsWorld::Impl {
    explicit Impl(World& world) : world(world) {}

    // Null means the collider has been removed, which is how code holding only a serial finds out.
    ColliderProxy* Registered(std::uint64_t serial) const {
        const auto found = bySerial.find(serial);
        return found == bySerial.end() ? nullptr : found->second;
    }
    // Accepts null, which is never a key, so the result of AttachedRigidbody can be passed
    // straight in.
    BodyProxy* BodyOf(const Rigidbody* rigidbody) const {
        const auto found = bodyOf.find(rigidbody);
        return found == bodyOf.end() ? nullptr : found->second;
    }

    void ApplyMoves();
    void SyncColliders();
    void SyncBodies();
    bool AnySimulated() const;
    void Simulate(float deltaSeconds);
    std::vector<TriggerEvent> TestTriggers();
    // Where the mover's contacts that its move ended were last touched on the way.
    template <class Sight>
    void TimeEndedContacts(ColliderProxy& mover, const std::vector<std::uint64_t>& partners,
                           const std::vector<ColliderProxy*>& overlaps, bool touchedOnTheWay,
                           Sight& sight);
    void Dispatch(const std::vector<TriggerEvent>& events);
    void Tell(TriggerEvent::Kind kind, Collider& target, Collider& other);

    World& world;
    detail::BulletScene scene;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // In registration order, which is serial order.
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::unordered_map<std::uint64_t, ColliderProxy*> bySerial;
    std::unordered_map<const Rigidbody*, BodyProxy*> bodyOf;
    detail::TriggerContacts contacts;
    // Serials only count up, so a new collider is never mistaken for a removed one, even if its
    // proxy lands at the same address.
    std::uint64_t nextSerial = 1;
    // Colliders must look up their Rigidbody again.
    bool attachmentsStale = true;
    // The side of a contact that has not yet heard its enter while the other side hears it.
    // If the contact ends meanwhile, its exit is owed until after the enter.
    struct UnheardEnter {
        ColliderPair pair;
        std::uint64_t serial;
        // Set by RemoveCollider while Dispatch is inside the first side's callback, and read by
        // Dispatch once that returns.
        bool exitOwed = false;
    };
    std::optional<UnheardEnter> unheardEnter;
};

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<Impl>(world)) {
    // The time step is read from the clock on each call, so a changed value counts from the next
    // physics phase.
    frameHook_ = world.AddFrameHook(FramePhase::Physics,
                                    [this, &world] { Step(world.GetClock().fixedDeltaTime); });
}

// Defaulted here because destroying the Impl needs its complete type.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::Gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    impl_->gravity = gravity;
}

void PhysicsWorld::Step(float deltaSeconds) {
    Impl& impl = *impl_;
    // Comes first so that the syncs below already see the moved transforms.
    impl.ApplyMoves();
    impl.SyncColliders();
    impl.SyncBodies();
    if (impl.AnySimulated() && deltaSeconds > 0.0f) {
        impl.Simulate(deltaSeconds);
    }
    // Runs even if nothing was simulated, since colliders moved by code can enter and leave
    // triggers too.
    impl.Dispatch(impl.TestTriggers());
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    const Vector3 unit = direction.Normalized();
    // Without a direction there is no ray, and the negated comparison also turns away a NaN
    // distance.
    if (unit == Vector3::Zero() || !(maxDistance > 0.0f)) {
        return false;
    }
    // Takes over moves made since the last step, so the ray meets colliders where their transforms
    // are now.
    impl_->SyncColliders();
    const Vector3 end = origin + unit * std::min(maxDistance, kMaximumRayLength);
    return impl_->scene.Raycast(origin, end, layerMask,
                                triggers == QueryTriggerInteraction::Collide, hit);
}

ColliderProxy* PhysicsWorld::AddCollider(Collider& collider) {
    // Only registers the proxy; the next SyncColliders places it in the scene. The returned
    // pointer stays valid as the vector grows, because each proxy is allocated on its own.
    auto proxy = std::make_unique<ColliderProxy>(collider, impl_->nextSerial++);
    ColliderProxy* raw = proxy.get();
    impl_->colliders.push_back(std::move(proxy));
    impl_->bySerial[raw->serial] = raw;
    return raw;
}

void PhysicsWorld::RemoveCollider(ColliderProxy* proxy) {
    Impl& impl = *impl_;
    // The serial and the collider are copied out now because erasing the entry below destroys the
    // proxy.
    const std::uint64_t serial = proxy->serial;
    Collider& collider = *proxy->collider;
    impl.scene.RemoveCollider(*proxy);
    // Unregistered before anyone is told, so callbacks that run from here already find this
    // collider gone.
    impl.bySerial.erase(serial);
    std::erase_if(impl.colliders, [&](const auto& entry) { return entry.get() == proxy; });
    // The collider is going: only the side that stays hears of the contact's end.
    for (const auto& other : impl.contacts.RemoveAllOf(serial)) {
        auto& unheard = impl.unheardEnter;
        // The other side is still waiting for its enter from Dispatch. Telling it of the exit now
        // would reverse the two, so the exit is noted and Dispatch sends it after the enter.
        if (unheard && unheard->serial == other.serial &&
            unheard->pair == ColliderPair::Of(serial, other.serial)) {
            unheard->exitOwed = true;
        } else if (impl.Registered(other.serial)) {
            impl.Tell(TriggerEvent::Kind::Exit, *other.collider, collider);
        }
    }
}

BodyProxy* PhysicsWorld::CreateBody(Rigidbody& rigidbody) {
    auto proxy = std::make_unique<BodyProxy>(rigidbody);
    BodyProxy* raw = proxy.get();
    impl_->bodies.push_back(std::move(proxy));
    impl_->bodyOf[&rigidbody] = raw;
    // Existing colliders may belong to the new body, so the next SyncColliders looks up all
    // attachments again.
    impl_->attachmentsStale = true;
    return raw;
}

void PhysicsWorld::DestroyBody(BodyProxy* proxy) {
    Impl& impl = *impl_;
    impl.scene.RemoveBody(*proxy);
    for (const auto& collider : impl.colliders) {
        // Clears the pointers before the proxy is freed. Marking the collider changed has its
        // contacts tested again, since trigger events depend on a Rigidbody in the pair.
        if (collider->body == proxy) {
            collider->body = nullptr;
            collider->changed = true;
        }
    }
    // Must come before the next line, which frees the proxy that holds the key.
    impl.bodyOf.erase(proxy->rigidbody);
    std::erase_if(impl.bodies, [&](const auto& entry) { return entry.get() == proxy; });
    impl.attachmentsStale = true;
}

void PhysicsWorld::BodiesChanged() {
    impl_->attachmentsStale = true;
}

void PhysicsWorld::Impl::ApplyMoves() {
    for (const auto& body : bodies) {
        if (body->moveTarget) {
            // Moves the transform rather than the Bullet body; the syncs then carry the move over.
            // It does not count as a teleport, so the colliders are swept along the way and can
            // touch triggers between the two places.
            body->rigidbody->GetTransform()->SetPosition(*body->moveTarget);
            body->moveTarget.reset();
        }
    }
}

void PhysicsWorld::Impl::SyncColliders() {
    for (const auto& body : bodies) {
        // Settled for all bodies before the collider loop, which needs it to choose roles.
        body->simulated = body->rigidbody->IsActiveAndEnabled() && !body->rigidbody->IsKinematic();
    }
    for (const auto& proxy : colliders) {
        Transform* parent = proxy->collider->GetTransform()->Parent();
        // The search for a Rigidbody is repeated only when bodies changed, the collider is new or
        // its object has another parent.
        if (attachmentsStale || proxy->fresh || parent != proxy->parent) {
            proxy->parent = parent;
            BodyProxy* body = BodyOf(proxy->collider->AttachedRigidbody());
            // Combined with the old value rather than assigned, so a change noted earlier lasts
            // until TestTriggers has dealt with it.
            proxy->changed |= body != proxy->body;
            proxy->body = body;
        }
        if (proxy->body && proxy->body->teleported) {
            proxy->teleported = true;
        }
        const bool isTrigger = proxy->collider->IsTrigger();
        // SetIsTrigger does not raise the shape version, so a switched flag is noticed only by
        // this comparison.
        proxy->changed |= isTrigger != proxy->isTrigger;
        proxy->isTrigger = isTrigger;
        const bool moved = proxy->SyncFromCollider();
        // A simulated body carries copies of its colliders' shapes as parts, so the colliders
        // themselves serve queries only; as solids they would stand in their own body's way.
        // Colliders of a kinematic body remain solid.
        const ColliderRole role = isTrigger || (proxy->body && proxy->body->simulated)
                                      ? ColliderRole::QueryOnly
                                      : ColliderRole::Solid;
        if (!proxy->inScene || role != proxy->role) {
            proxy->role = role;
            scene.PlaceCollider(*proxy);
        } else if (moved) {
            scene.UpdateBounds(proxy->object);
        }
    }
    // Reset only after the loop, because each collider has to see the flag.
    attachmentsStale = false;
    // By now each attached collider has copied the flag and keeps its own until the trigger test.
    for (const auto& body : bodies) {
        body->teleported = false;
    }
}

void PhysicsWorld::Impl::SyncBodies() {
    std::unordered_map<BodyProxy*, std::vector<BodyPart>> parts;
    for (const auto& proxy : colliders) {
        // Triggers block nothing, so they never become parts of a body.
        if (proxy->body && proxy->body->simulated && !proxy->isTrigger) {
            const Pose frame = PoseOf(*proxy->body->rigidbody->GetTransform());
            // Parts are placed relative to the body's transform, so they need no update while the
            // whole body moves rigidly.
            parts[proxy->body].push_back({proxy->shape, Relative(frame, proxy->pose)});
        }
    }
    for (const auto& body : bodies) {
        if (!body->simulated) {
            // Disabled and kinematic bodies leave the scene and return through the inScene checks
            // below once they are simulated again.
            scene.RemoveBody(*body);
            continue;
        }
        // Read before SetParts replaces the list, so that the two states can be compared.
        const bool wasSolid = !body->parts.empty();
        // A body without solid colliders gets an empty list from the map, which drops the parts it
        // had before.
        const bool reshaped = body->SetParts(std::move(parts[body.get()]));
        const bool isSolid = !body->parts.empty();
        const Pose pose = PoseOf(*body->rigidbody->GetTransform());
        // A move of the transform since the last step carries the body along.
        if (!body->inScene || !(pose == body->written)) {
            body->body.setWorldTransform(ToBullet(pose));
            body->body.setInterpolationWorldTransform(ToBullet(pose));
            body->written = pose;
        }
        // Gaining or losing solid parts changes what the body collides with.
        if (!body->inScene || wasSolid != isSolid) {
            scene.PlaceBody(*body);
        } else if (reshaped) {
            scene.UpdateBounds(body->body);
        }
    }
}

// Relies on the flags SyncColliders has just set, so it must be called after it.
bool PhysicsWorld::Impl::AnySimulated() const {
    return std::any_of(bodies.begin(), bodies.end(),
                       [](const auto& body) { return body->simulated; });
}

void PhysicsWorld::Impl::Simulate(float deltaSeconds) {
    // Half the gravity before and half after the step integrates constant acceleration exactly
    // (velocity Verlet), so ballistic launches land where they were aimed.
    const auto halfGravity = [&](BodyProxy& body) {
        if (body.rigidbody->UseGravity()) {
            // For a step of 0.02 s, each half adds 9.81 * 0.01 = 0.0981 downward. An axis whose
            // linear factor is 0 gets no gravity.
            const Vector3 kick =
                Multiply(gravity * (0.5f * deltaSeconds), body.body.getLinearFactor());
            body.body.setLinearVelocity(body.body.getLinearVelocity() + ToBullet(kick));
        }
    };
    for (const auto& body : bodies) {
        if (!body->simulated) {
            continue;
        }
        const Rigidbody& rigidbody = *body->rigidbody;
        // Drag 2 over 0.02 s keeps 0.96 of the velocity. Drag 60 would give -0.2, so the clamp
        // stops the body instead of reversing it.
        const float linear = std::max(0.0f, 1.0f - rigidbody.Drag() * deltaSeconds);
        const float angular = std::max(0.0f, 1.0f - rigidbody.AngularDrag() * deltaSeconds);
        body->body.setLinearVelocity(body->body.getLinearVelocity() * linear);
        body->body.setAngularVelocity(body->body.getAngularVelocity() * angular);
        // Added after the drag, so this half of the gravity is not damped in the same step.
        halfGravity(*body);
    }
    scene.Simulate(deltaSeconds);
    for (const auto& body : bodies) {
        if (!body->simulated) {
            continue;
        }
        halfGravity(*body);
        Transform& transform = *body->rigidbody->GetTransform();
        const Pose pose = detail::FromBullet(body->body.getWorldTransform());
        transform.SetPositionAndRotation(pose.position, pose.rotation);
        // Read back from the transform instead of using pose, so that rounding inside the
        // transform does not look like a move by code in the next SyncBodies.
        body->written = PoseOf(transform);
    }
    // The colliders of simulated bodies follow to the new pose, or the trigger test would work
    // with the one from before the simulation.
    for (const auto& proxy : colliders) {
        if (proxy->body && proxy->body->simulated && proxy->SyncFromCollider()) {
            scene.UpdateBounds(proxy->object);
        }
    }
}

std::vector<TriggerEvent> PhysicsWorld::Impl::TestTriggers() {
    // Keyed by the ordered pair, so when both colliders moved, their findings meet in one
    // sighting.
    std::map<ColliderPair, PairSighting> sightings;
    const auto sight = [&](const ColliderProxy& a, const ColliderProxy& b) -> PairSighting& {
        PairSighting& seen = sightings[ColliderPair::Of(a.serial, b.serial)];
        const bool aLow = a.serial < b.serial;
        seen.low = aLow ? a.collider : b.collider;
        seen.high = aLow ? b.collider : a.collider;
        return seen;
    };
    std::vector<std::uint64_t> movers;
    std::vector<std::uint64_t> partners;
    std::vector<detail::SweepHit> hits;
    std::vector<ColliderProxy*> overlaps;
    for (const auto& proxy : colliders) {
        const bool moved = !(proxy->pose == proxy->stepStart);
        // A collider at rest starts no test of its own; its pairs are still seen from the side
        // that moved.
        if (!proxy->inScene || !(proxy->fresh || proxy->changed || moved)) {
            continue;
        }
        movers.push_back(proxy->serial);
        // A new or teleported collider has no path to sweep, so only its overlaps at the end
        // count.
        const bool swept = moved && !proxy->fresh && !proxy->teleported;
        // The sweeps leave out the colliders already in contact: a contact that goes on needs
        // no sweep, and one that the move ends is swept alone below. Inside a trigger, sweeping
        // against it is the costliest test of all.
        contacts.PartnersOf(proxy->serial, partners);
        bool touchedOnTheWay = false;
        if (swept) {
            hits.clear();
            scene.SweepForTriggers(*proxy, proxy->stepStart, proxy->pose, partners, hits);
            for (const auto& hit : hits) {
                PairSighting& seen = sight(*proxy, *hit.proxy);
                seen.touched = true;
                // Times are fractions of the step, and the earliest touch is kept because the pair
                // may be seen from both sides.
                seen.enterTime = std::min(seen.enterTime, hit.fraction);
            }
            // Sweeping back finds where each touch ended; a path that touched nothing on the
            // way there touches nothing on the way back.
            touchedOnTheWay = !hits.empty();
            hits.clear();
            if (touchedOnTheWay) {
                scene.SweepForTriggers(*proxy, proxy->pose, proxy->stepStart, partners, hits);
            }
            for (const auto& hit : hits) {
                PairSighting& seen = sight(*proxy, *hit.proxy);
                seen.touched = true;
                // The way back runs in reverse: a first touch at 0.3 of it means the contact ended
                // at 1 - 0.3 = 0.7 of the step.
                seen.exitTime = std::max(seen.exitTime, 1.0f - hit.fraction);
            }
        }
        overlaps.clear();
        scene.TriggerOverlaps(*proxy, overlaps);
        for (ColliderProxy* other : overlaps) {
            sight(*proxy, *other).overlapsAtEnd = true;
        }
        if (swept) {
            TimeEndedContacts(*proxy, partners, overlaps, touchedOnTheWay, sight);
        }
        // The next test measures movement from here, so this must wait until the sweeps have used
        // the old start.
        proxy->stepStart = proxy->pose;
        proxy->fresh = proxy->changed = proxy->teleported = false;
    }
    return contacts.Plan(sightings, movers);
}

template <class Sight>
void PhysicsWorld::Impl::TimeEndedContacts(ColliderProxy& mover,
                                           const std::vector<std::uint64_t>& partners,
                                           const std::vector<ColliderProxy*>& overlaps,
                                           bool touchedOnTheWay, Sight& sight) {
    const auto overlapping = [&](std::uint64_t serial) {
        return std::any_of(overlaps.begin(), overlaps.end(), [serial](const ColliderProxy* other) {
            return other->serial == serial;
        });
    };
    // With no partners, or with all of them still overlapping, no contact has ended and the extra
    // sweeps are spared.
    if (std::all_of(partners.begin(), partners.end(), overlapping)) {
        return;
    }
    // As the sweeps over every collider would: the way back is swept only if the way there met
    // something, contacts included.
    for (std::size_t i = 0; i < partners.size() && !touchedOnTheWay; ++i) {
        // A partner may have been removed since, so each serial is looked up before use.
        ColliderProxy* partner = Registered(partners[i]);
        touchedOnTheWay =
            partner && scene.SweepForTrigger(mover, mover.stepStart, mover.pose, *partner);
    }
    if (!touchedOnTheWay) {
        return;
    }
    for (const std::uint64_t serial : partners) {
        ColliderProxy* partner = Registered(serial);
        // Only contacts that the move ended need an exit time.
        if (!partner || overlapping(serial)) {
            continue;
        }
        if (const auto fraction =
                scene.SweepForTrigger(mover, mover.pose, mover.stepStart, *partner)) {
            PairSighting& seen = sight(mover, *partner);
            seen.touched = true;
            seen.exitTime = std::max(seen.exitTime, 1.0f - *fraction);
        }
    }
}

void PhysicsWorld::Impl::Dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        // An earlier callback may have disabled either collider.
        if (!Registered(event.pair.low) || !Registered(event.pair.high)) {
            continue;
        }
        const bool enter = event.kind == TriggerEvent::Kind::Enter;
        // The contact is already in the state the event leads to, for instance because an earlier
        // callback ended it, so nobody is told twice.
        if (contacts.Contains(event.pair) == enter) {
            continue;
        }
        // Recorded before the callbacks, so that a RemoveCollider called from one of them finds
        // the contacts as they now stand.
        if (enter) {
            contacts.Add(event);
        } else {
            contacts.Remove(event.pair);
        }
        // The trigger's side hears first.
        const bool lowFirst = event.low->IsTrigger() || !event.high->IsTrigger();
        Collider& first = lowFirst ? *event.low : *event.high;
        Collider& second = lowFirst ? *event.high : *event.low;
        const std::uint64_t secondSerial = lowFirst ? event.pair.high : event.pair.low;
        if (enter) {
            unheardEnter = UnheardEnter{event.pair, secondSerial};
        }
        Tell(event.kind, first, second);
        // Read before the reset, which must happen before the second side is told: from then on an
        // exit goes out directly.
        const bool exitOwed = unheardEnter && unheardEnter->exitOwed;
        unheardEnter.reset();
        // The first callback may have removed this collider as well, and then it hears nothing.
        if (Registered(secondSerial)) {
            Tell(event.kind, second, first);
            // The first side's callback removed its collider: the contact is already over.
            if (exitOwed) {
                Tell(TriggerEvent::Kind::Exit, second, first);
            }
        }
    }
}

void PhysicsWorld::Impl::Tell(TriggerEvent::Kind kind, Collider& target, Collider& other) {
    // The message reaches the collider's object and, for a part of a body elsewhere in the
    // hierarchy, the body's object too.
    GameObject* objects[2] = {target.GetGameObject(), nullptr};
    // The comparison keeps a collider on the body's own object from getting the message twice.
    if (Rigidbody* body = target.AttachedRigidbody(); body && body->GetGameObject() != objects[0]) {
        objects[1] = body->GetGameObject();
    }
    for (GameObject* object : objects) {
        // Checked right before each send, because the first object's callback may have destroyed
        // the second.
        if (!object || !object->IsAlive()) {
            continue;
        }
        if (kind == TriggerEvent::Kind::Enter) {
            world.SendTriggerEnter(object, &other);
        } else {
            world.SendTriggerExit(object, &other);
        }
    }
}

}  // namespace engine

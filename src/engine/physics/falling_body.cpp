/*
 * Counts a body in when enabled and out when disabled, keeping the simulation alive meanwhile.
 */
#include "engine/physics/falling_body.h"

#include "engine/physics/dynamics.h"
#include "engine/physics/physics.h"

namespace veyla {

void FallingBody::OnEnable() {
    Physics::Current().dynamics->AddBody();
}

void FallingBody::OnDisable() {
    Physics::Current().dynamics->RemoveBody();
}

} // namespace veyla

/*
 * Drives the player's canAttack flag from a trigger volume and enters each marker as a guide in
 * ReviveLandmarks when it wakes. Contacts from layers other than "Player" change nothing.
 */
#include "Script/Room/GuidePoint.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/ReviveLandmarks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"

namespace Vesk::Gameplay {

void GuidePoint::Bind(engine::Binder<GuidePoint>& b) { b.Field(BIND(isRemoveOnActive)); }

void GuidePoint::Awake() { ReviveLandmarks::AddGuide(gameObject()); }

void GuidePoint::Start() { capsCollider = GetComponent<engine::CapsuleCollider>(); }

bool GuidePoint::IsPlayerLayer(const engine::Collider& other) {
  return engine::LayerMask::LayerToName(other.gameObject().layer()) == "Player";
}

void GuidePoint::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayerLayer(other)) return;
  // Deactivating the marker does not end this call, so canAttack is still set on the next line.
  if (isRemoveOnActive) gameObject().SetActive(false);
  if (CharacterController::instance) CharacterController::instance->canAttack = true;
}

void GuidePoint::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayerLayer(other)) return;
  if (CharacterController::instance) CharacterController::instance->canAttack = false;
}

}  // namespace Vesk::Gameplay

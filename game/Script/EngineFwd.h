#pragma once
// The engine types the game's headers name. Components are held through engine::Ref, assets
// through shared handles, so a header only needs the names; sources include the real headers.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class DamageNumberSpawner;
class DetectionSensor;
class EventTrigger;
class FeedbackPlayer;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class Rigidbody;
class Slider;
class TweenAnimation;
class UIMotion;
class WalkerInput;
}  // namespace engine

namespace Vesk {
// A sound asset, named in scene files.
using AudioClipHandle = std::shared_ptr<const engine::AudioClip>;
// A sprite, named in scene files.
using SpriteHandle = std::string;
// How a UI motion repeats (once, loop, ping-pong).
using MotionWrapMode = int;
}  // namespace Vesk

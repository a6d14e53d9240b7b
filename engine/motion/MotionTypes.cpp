#include "engine/motion/MotionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/TweenAnimation.h"

namespace engine {

namespace {

void RegisterTweenAnimation(TypeRegistry& registry) {
  using T = TweenAnimation;
  registry.Component<T>("TweenAnimation")
      .Field("animationType", &T::animationType)
      .Field("target", &T::target)
      .Field("endValueV3", &T::endValueV3)
      .Field("endValueFloat", &T::endValueFloat)
      .Field("endValueColor", &T::endValueColor)
      .Field("isRelative", &T::isRelative)
      .Field("duration", &T::duration)
      .Field("delay", &T::delay)
      .Field("easeType", &T::easeType)
      .Field("loops", &T::loops)
      .Field("loopType", &T::loopType)
      .Field("id", &T::id)
      .Field("autoPlay", &T::autoPlay)
      .Field("autoKill", &T::autoKill)
      .Field("ignoreTimeScale", &T::ignoreTimeScale)
      .Field("vibrato", &T::vibrato)
      .Field("elasticity", &T::elasticity)
      .Method("DOPlay", &T::DOPlay)
      .Method("DOPlayForward", &T::DOPlayForward)
      .Method("DOPlayBackwards", &T::DOPlayBackwards)
      .Method("DOPause", &T::DOPause)
      .Method("DORewind", &T::DORewind)
      .Method("DOSmoothRewind", &T::DOSmoothRewind)
      .Method("DORestart", &T::DORestart)
      .Method("DOComplete", &T::DOComplete)
      .Method("DOPlayById", &T::DOPlayById)
      .Method("DOPlayForwardById", &T::DOPlayForwardById)
      .Method("DOPlayBackwardsById", &T::DOPlayBackwardsById)
      .Method("DOPauseById", &T::DOPauseById)
      .Method("DORewindById", &T::DORewindById)
      .Method("DOSmoothRewindById", &T::DOSmoothRewindById)
      .Method("DORestartById", &T::DORestartById)
      .Method("DOCompleteById", &T::DOCompleteById)
      .Method("DOPlayAllById", &T::DOPlayAllById)
      .Method("DOPlayBackwardsAllById", &T::DOPlayBackwardsAllById)
      .Method("DOPauseAllById", &T::DOPauseAllById)
      .Method("DORewindAllById", &T::DORewindAllById)
      .Method("DOSmoothRewindAllById", &T::DOSmoothRewindAllById)
      .Method("DORestartAllById", &T::DORestartAllById)
      .Method("DOCompleteAllById", &T::DOCompleteAllById);
}

void RegisterFeedbacks(TypeRegistry& registry) {
  using E = FeedbackEntry;
  registry.Record<E>("FeedbackEntry")
      .Field("kind", &E::kind)
      .Field("delay", &E::delay)
      .Field("duration", &E::duration)
      .Field("amplitude", &E::amplitude)
      .Field("frequency", &E::frequency)
      .Field("color", &E::color)
      .Field("clip", &E::clip)
      .Field("volume", &E::volume)
      .Field("pitchMin", &E::pitchMin)
      .Field("pitchMax", &E::pitchMax)
      .Field("target", &E::target)
      .Field("punch", &E::punch)
      .Field("vibrato", &E::vibrato)
      .Field("active", &E::active);
  registry.Component<FeedbackPlayer>("FeedbackPlayer")
      .Field("feedbacks", &FeedbackPlayer::feedbacks)
      .Field("intensity", &FeedbackPlayer::intensity)
      .Method("PlayFeedbacks", &FeedbackPlayer::PlayFeedbacks)
      .Method("StopFeedbacks", &FeedbackPlayer::StopFeedbacks);
}

}  // namespace

void RegisterMotionTypes(TypeRegistry& registry) {
  RegisterTweenAnimation(registry);
  RegisterFeedbacks(registry);
}

}  // namespace engine

#include <algorithm>

#include "OffscreenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "render/SceneTarget.h"

namespace platformtest {

using engine::SceneTarget;
using engine::Vec2;

TEST(SceneTarget, SizeFollowsTheScaleWithinAQuarterAndFull) {
  struct Case {
    float scale;
    int width, height;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Case& c : {Case{1.f, 360, 640}, Case{0.5f, 180, 320}, Case{0.85f, 306, 544}, Case{0.1f, 90, 160},
                        Case{1.5f, 360, 640}, Case{nan, 360, 640}, Case{0.f, 90, 160}}) {
    const glm::ivec2 size = SceneTarget::SizeFor({360.f, 640.f}, c.scale);
    EXPECT_EQ(size.x, c.width) << "scale " << c.scale;
    EXPECT_EQ(size.y, c.height) << "scale " << c.scale;
  }
  EXPECT_EQ(SceneTarget::SizeFor({1.f, 3.f}, 0.25f), glm::ivec2(1, 1)) << "never an empty target";
}

// A white cube's silhouette in the scene and a line of white text over it, drawn at a given
// scene scale; rows from the top.
class ScaledScene : public Offscreen {
 protected:
  static constexpr int kTextTop = 20, kTextBottom = 80;

  void SetUp() override {
    Offscreen::SetUp();
    if (HasFatalFailure()) return;
    engine::RegisterUiTypes(engine::TypeRegistry::Get());
    MakeCamera(engine::Colors::Black);
    MakeUnlit("cube", {0.f, -1.f, 4.f}, engine::Colors::White)
        .transform()
        .SetRotation(glm::angleAxis(glm::radians(30.f), engine::Vec3{0.f, 0.f, 1.f}));
    auto& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
    auto& go = engine::GameObject::Create("Label", &root.transform());
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.f, 0.f};
    rt.pivot = {0.f, 0.f};
    rt.anchoredPosition = {10.f, static_cast<float>(kHeight - kTextBottom)};
    rt.sizeDelta = {static_cast<float>(kWidth - 20), static_cast<float>(kTextBottom - kTextTop)};
    auto& label = go.AddComponent<engine::Label>();
    label.text = "Wave 3 ready";
    label.fontSize = 28.f;
    label.alignment = engine::TextAnchor::MiddleCenter;
  }

  std::vector<std::uint8_t> Shot(float scale) {
    runtime.GetSystem<engine::RenderSystem>().SetSceneScale(scale);
    Draw();
    return pixels;
  }

  // Pixels between black and white: an edge that is smeared over several pixels has many.
  int Grey(int top, int bottom) const {
    return Count(0, top, session.width(), bottom, [](Pixel p) {
      const int v = (p.r + p.g + p.b) / 3;
      return v > 40 && v < 215;
    });
  }
  int Lit(int top, int bottom) const {
    return Count(0, top, session.width(), bottom, [](Pixel p) { return p.r + p.g + p.b > 60; });
  }
  // The rows' summed grey levels: stretching a picture smooths it but keeps how bright it is.
  long Brightness(int top, int bottom) const {
    long sum = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < session.width(); ++x) {
        const Pixel p = At(x, y);
        sum += (p.r + p.g + p.b) / 3;
      }
    return sum;
  }
};

TEST_F(ScaledScene, TextStaysAsSharpAtHalfScaleWhileTheSceneCoarsens) {
  const std::vector<std::uint8_t> full = Shot(1.f);
  const int textLit = Lit(kTextTop, kTextBottom), textGrey = Grey(kTextTop, kTextBottom);
  const int sceneTop = kTextBottom + 10;
  const int sceneGrey = Grey(sceneTop, kHeight);
  const long sceneBright = Brightness(sceneTop, kHeight);
  ASSERT_GT(textLit, 100) << "the label drew";
  ASSERT_GT(Lit(sceneTop, kHeight), 1000) << "the cube drew";

  for (float scale : {0.5f, 0.75f}) {
    const std::vector<std::uint8_t> reduced = Shot(scale);
    // The text's pixels are the very same ones: its edges are no softer.
    int differing = 0;
    for (int y = kTextTop; y < kTextBottom; ++y)
      for (int x = 0; x < session.width(); ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * session.width() + x) * 4;
        differing += std::abs(full[i] - reduced[i]) > 8 ? 1 : 0;
      }
    EXPECT_EQ(differing, 0) << "scale " << scale << ": " << textGrey << " grey text pixels at full scale, "
                            << Grey(kTextTop, kTextBottom) << " now";
    // The scene is still all there, stretched over the same place, but its edges blur.
    EXPECT_NEAR(Brightness(sceneTop, kHeight), sceneBright, sceneBright / 50) << "scale " << scale;
    EXPECT_GT(Grey(sceneTop, kHeight), sceneGrey + 20) << "scale " << scale << ": the scene drew at full resolution";
  }
  // Back at full scale the picture is the first one again.
  EXPECT_EQ(Shot(1.f), full);
}

}  // namespace platformtest

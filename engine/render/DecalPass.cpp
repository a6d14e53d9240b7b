/*
 * Draws the floor decals as flat quads with premultiplied blending, testing depth without writing
 * it. Init must run first with a current context: it measures the stencil and builds the programs
 * for one of two paths. Draw then gathers footprints, fills and outlines into three arrays that
 * share an index, and sorts order_, a list of those indices, rather than the arrays. DrawEach uses
 * the stencil to keep overlapping fills from adding up; DrawBatches leaves that choice to the
 * fragment shader.
 */
#include "DecalPass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "DecalShaders.h"

namespace engine {

namespace {
// Above the floor by more than the blob shadows, so neither fights the floor for depth.
constexpr float kLift = 0.025f;
// A bit the silhouette pass after this one never sees set: the outlines empty it again.
constexpr GLuint kFilledBit = 0x80;
}  // namespace

std::string DecalPass::Init(const ProgramCache& cache) {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  // Empties the error queue, so that a context refusing the query leaves bits at 0 and no stale
  // error for later checks.
  while (glGetError() != GL_NO_ERROR) {
  }
  // kFilledBit is the top bit of eight, so a shallower stencil could not hold it.
  stencil_ = bits >= 8;
  if (!stencil_) return quads_.Init("decal", shaders::kDecalVertex, shaders::kDecalFragment, {4, 1}, cache);
  // Floats per instance attribute: bounds, height, shape, axis and colour, 17 in all. QueueEach
  // must write them in this order and the vertex shader read them at locations 1 to 5.
  const std::vector<int> layout{4, 1, 4, 4, 4};
  if (std::string error =
          fillPass_.Init("decal fill", shaders::kDecalOneVertex, shaders::kDecalFillFragment, layout, cache);
      !error.empty())
    return error;
  return linePass_.Init("decal outline", shaders::kDecalOneVertex, shaders::kDecalLineFragment, layout, cache);
}

void DecalPass::Draw(const std::vector<FloorDecal*>& decals, const RenderFrame& frame, RenderStats& stats) {
  footprints_.clear();
  fills_.clear();
  lines_.clear();
  for (const FloorDecal* d : decals) {
    const DecalFootprint f = d->footprint();
    Vec2 lo, hi;
    f.DrawnBounds(lo, hi);
    // Drops a decal with no size or wholly outside its floor. This comes before any push, so the
    // three arrays stay in step.
    if (lo.x >= hi.x || lo.y >= hi.y) continue;
    footprints_.push_back(f);
    // Colours travel with their weights: the fill's opacity, the outline's width.
    fills_.push_back({d->color.r, d->color.g, d->color.b, std::min(d->fill, FloorDecal::kMaxFill)});
    lines_.push_back({d->lineColor.r, d->lineColor.g, d->lineColor.b, d->line});
  }
  if (footprints_.empty()) return;
  order_.resize(footprints_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Lower floors come first and equal heights keep the caller's order. Equal heights also end up
  // side by side, which DrawBatches needs.
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    return footprints_[a].floorHeight < footprints_[b].floorHeight;
  });
  for (QuadPass* pass : {&fillPass_, &linePass_, &quads_}) {
    // Init builds one path's programs, so those without an id are passed over.
    if (!pass->program().id()) continue;
    pass->program().Use();
    glUniformMatrix4fv(pass->program().Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  }
  glEnable(GL_BLEND);
  // The shaders output colour already multiplied by alpha, hence GL_ONE for the source.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (stencil_)
    DrawEach(stats);
  else
    DrawBatches(stats);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  // Later passes get culling, depth writes and ordinary alpha blending switched on, whatever was
  // set before Draw.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void DecalPass::DrawEach(RenderStats& stats) {
  glEnable(GL_STENCIL_TEST);
  // Limits stencil writes to this one bit; the others survive both passes.
  glStencilMask(kFilledBit);
  // Strongest fill first; each pixel takes the first fill that reaches it, so overlapping fills
  // never pile up. Equal fills keep their order, the earlier one winning as in a batch.
  std::stable_sort(order_.begin(), order_.end(),
                   [this](std::size_t a, std::size_t b) { return fills_[a].a > fills_[b].a; });
  // Passes where the bit is still clear. Where fills of 0.4 and 0.25 overlap, the 0.4 one marks
  // the pixel and the 0.25 one is then rejected.
  glStencilFunc(GL_NOTEQUAL, kFilledBit, kFilledBit);
  // Marks a pixel only when the fill is really drawn; one hidden by depth stays open for the next
  // fill.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  QueueEach(fillPass_, false);
  fillPass_.program().Use();
  fillPass_.Flush(stats);
  // Outlines over every fill, later decals over earlier ones; their quads cover every pixel the
  // fills marked, so the bit is empty again after them.
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    // The index breaks ties because the sort by fill has already shuffled order_, so a stable sort
    // alone would not restore the caller's order.
    return footprints_[a].floorHeight < footprints_[b].floorHeight ||
           (footprints_[a].floorHeight == footprints_[b].floorHeight && a < b);
  });
  glStencilFunc(GL_ALWAYS, 0, kFilledBit);
  // Zero in all three cases clears the bit even where the outline fails the depth test.
  glStencilOp(GL_ZERO, GL_ZERO, GL_ZERO);
  QueueEach(linePass_, true);
  linePass_.program().Use();
  linePass_.Flush(stats);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilMask(0xFF);
  glDisable(GL_STENCIL_TEST);
}

void DecalPass::QueueEach(QuadPass& pass, bool lines) {
  std::vector<float>& out = pass.instances();
  for (const std::size_t i : order_) {
    const DecalFootprint& f = footprints_[i];
    Vec2 lo, hi;
    f.DrawnBounds(lo, hi);
    const Color& c = lines ? lines_[i] : fills_[i];
    // The outline width rides along in both passes, since c.a is the opacity in the fill pass. The
    // clip area is not sent: the bounds are already cut to it.
    out.insert(out.end(), {lo.x, lo.y, hi.x, hi.y, f.floorHeight + kLift, f.center.x, f.center.y, f.halfSize.x,
                           f.halfSize.y, f.axis.x, f.axis.y, f.disc ? 1.f : 0.f, lines_[i].a, c.r, c.g, c.b, c.a});
  }
}

void DecalPass::DrawBatches(RenderStats& stats) {
  quads_.program().Use();
  std::size_t begin = 0;
  while (begin < order_.size()) {
    std::size_t end = begin + 1;
    const float height = footprints_[order_[begin]].floorHeight;
    // Takes a run of equal heights, up to the shader's array size: 20 decals on one floor make
    // batches of 16 and 4.
    while (end < order_.size() && end - begin < shaders::kDecalBatch && footprints_[order_[end]].floorHeight == height)
      ++end;
    DrawBatch(begin, end, stats);
    begin = end;
  }
}

void DecalPass::DrawBatch(std::size_t begin, std::size_t end, RenderStats& stats) {
  shape_.clear();
  axis_.clear();
  color_.clear();
  line_.clear();
  clip_.clear();
  Vec2 lo{0.f}, hi{0.f};
  for (std::size_t k = begin; k < end; ++k) {
    const std::size_t i = order_[k];
    const DecalFootprint& f = footprints_[i];
    Vec2 a, b;
    f.DrawnBounds(a, b);
    // The first decal sets the box; starting from the zero values would stretch it to the world
    // origin.
    lo = k == begin ? a : glm::min(lo, a);
    hi = k == begin ? b : glm::max(hi, b);
    shape_.insert(shape_.end(), {f.center.x, f.center.y, f.halfSize.x, f.halfSize.y});
    axis_.insert(axis_.end(), {f.axis.x, f.axis.y, f.disc ? 1.f : 0.f, 0.f});
    const Color& fill = fills_[i];
    color_.insert(color_.end(), {fill.r, fill.g, fill.b, fill.a});
    const Color& line = lines_[i];
    line_.insert(line_.end(), {line.r, line.g, line.b, line.a});
    // The shared quad can reach past one decal's floor, so the shader clips each decal itself.
    clip_.insert(clip_.end(), {f.clipMin.x, f.clipMin.y, f.clipMax.x, f.clipMax.y});
  }
  const GlProgram& program = quads_.program();
  const auto count = static_cast<GLsizei>(end - begin);
  glUniform1i(program.Uniform("uCount"), count);
  glUniform4fv(program.Uniform("uShape"), count, shape_.data());
  glUniform4fv(program.Uniform("uAxis"), count, axis_.data());
  glUniform4fv(program.Uniform("uColor"), count, color_.data());
  glUniform4fv(program.Uniform("uLine"), count, line_.data());
  glUniform4fv(program.Uniform("uClip"), count, clip_.data());
  const float height = footprints_[order_[begin]].floorHeight + kLift;
  quads_.instances().insert(quads_.instances().end(), {lo.x, lo.y, hi.x, hi.y, height});
  // Flushed per batch, because the next batch overwrites the same uniforms.
  quads_.Flush(stats);
}

}  // namespace engine

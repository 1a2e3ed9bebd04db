/*
 * Turns a mouse drag into the emitter's size and the node's place. Point 0 stores the corner that
 * later messages measure from, so it has to come first. Each later message works out size and
 * transform afresh, and the one that is not a move decides whether the object is kept.
 */
#include "emberveil/zadav/create_callback.h"

#include "emberveil/zadav/zadav_system.h"

namespace emberveil {
namespace {

constexpr float kStartSize = 0.01f;
// A shorter drag, on the screen or in the world, was a slip.
constexpr double kMinDragPixels = 3;
constexpr float kMinDragLength = 0.1f;

}  // namespace

void ZAdavCreateCallBack::SetEmitterSize(float width, float height) {
  const AnimateMode notAnimating(false);
  system_.Params().SetValue(norvik::Pid(ZAdavParam::EmitterWidth), 0, width);
  system_.Params().SetValue(norvik::Pid(ZAdavParam::EmitterHeight), 0, height);
  system_.InvalidateUI();
}

CreateResult ZAdavCreateCallBack::proc(ViewExp& view, MouseMessage message, int point,
                                       IPoint2 cursor, Matrix3& nodeTM) {
  if (message == MouseMessage::Abort) return CreateResult::Abort;
  if (message == MouseMessage::FreeMove) {
    view.SnapPreview(cursor);
    return CreateResult::Continue;
  }
  const Point3 at = view.SnapPoint(cursor);
  if (point == 0) {
    startCursor_ = cursor;
    start_ = at;
    nodeTM.SetTrans(at);
    SetEmitterSize(kStartSize, kStartSize);
    return CreateResult::Continue;
  }

  // Particles leave along local -Z, so the node is mirrored to send them up.
  nodeTM = ScaleMatrix({1, 1, -1}) * TransMatrix((start_ + at) / 2);
  // The direction of the drag doesn't matter: from (10, 4) to (2, 10) gives a width of 8, a height
  // of 6 and a centre at (6, 7).
  SetEmitterSize(std::abs(at.x - start_.x), std::abs(at.y - start_.y));
  if (message == MouseMessage::Move) return CreateResult::Continue;
  const double pixels = std::hypot(cursor.x - startCursor_.x, cursor.y - startCursor_.y);
  // Both lengths must suffice. A drag of 2 by 2 pixels measures about 2.83 and is dropped, however
  // far it reaches in the world.
  return pixels >= kMinDragPixels && Length(at - start_) >= kMinDragLength ? CreateResult::Stop
                                                                           : CreateResult::Abort;
}

}  // namespace emberveil

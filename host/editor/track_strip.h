// The keys of the selected node and its object, a row for each animated track over the scene's
// range of time. A track may paint itself; otherwise the host draws its keys. A key stands under
// the time slider's handle at the key's frame.
#pragma once

#include <QWidget>

class QSlider;
#include <functional>
#include <string>
#include <vector>

#include "host/sdk/control.h"
#include "host/sdk/node.h"

namespace host {

class TrackStrip final : public QWidget {
 public:
  static constexpr int kRowHeight = 18;
  static constexpr int kNameWidth = 150;

  // `jumpTo` is given the time of a key that was clicked. The slider's frames are the scene's, and
  // it starts no further left than the names end.
  TrackStrip(const QSlider& time, std::function<void(TimeValue)> jumpTo);

  // Null shows nothing.
  void Show(INode* node, Interval range, TimeValue now);
  int Rows() const { return static_cast<int>(rows_.size()); }
  const std::string& RowName(int i) const { return rows_[i].name; }
  Control* Track(int i) const { return rows_[i].control.get(); }
  // The centre of a key's mark, for the tests.
  QPoint KeyPoint(int row, int key) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  struct Row {
    std::string name;
    Weak<Control> control;
    ParamDimension* dimension;
  };

  void Collect(Animatable& anim, const std::string& name, int depth);
  // In a row's own picture, whose top is 0.
  TrackArea AreaOf() const;
  int XOf(TimeValue t) const;
  // The middle of the slider's handle at that frame, in this strip.
  int HandleX(int frame) const;

  const QSlider& time_;
  std::function<void(TimeValue)> jumpTo_;
  Ref<INode> node_;
  std::vector<Row> rows_;
  Interval range_;
  TimeValue now_ = 0;
};

}  // namespace host

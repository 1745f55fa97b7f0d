#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

// A position or a scale uses x and y; a rotation uses z.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
};

// What a track drives. The first three read a keyframe's `value`, the others its `color`: the node's alpha,
// the colour of its Image, or that of its Graphic of any kind.
enum class FramePathType { AnchorPos3D, LocalRotate, LocalScale, CGAlpha, ImageColor, MaterialColor };

// A keyframe on a timeline of 60 frames a second. Its ease is that of the tween that arrives at it.
struct FrameData {
  static constexpr float OneFrameTime = 1.0f / 60;

  constexpr FrameData(int frame, Vec3 reached, Ease arrival = Ease::InOutSine)
      : time(static_cast<float>(frame) * OneFrameTime), value(reached), ease(arrival), frame(frame) {}
  constexpr FrameData(int frame, Color reached, Ease arrival = Ease::InOutSine)
      : time(static_cast<float>(frame) * OneFrameTime), color(reached), ease(arrival), frame(frame) {}

  constexpr void AddValue(Vec3 addValue) { value = value + addValue; }

  float time;
  Vec3 value;
  Color color{0, 0, 0, 0};
  Ease ease;
  // What a track is timed by, rather than `time`: in float, frame 150 falls at 2.5000002 s, and a loop of
  // that length would slip against the game's ticks from one cycle to the next, so that no cycle showed the
  // same pictures as the one before.
  int frame;
};

// The keyframes of one property of one node, in ascending time.
struct FramePathData {
  FramePathData(Node& target, FramePathType type, std::span<const FrameData> frames)
      : rect(target), pathType(type), dataList(frames.begin(), frames.end()) {}
  FramePathData(Node& target, FramePathType type, std::initializer_list<FrameData> frames)
      : rect(target), pathType(type), dataList(frames) {}

  // Makes every value relative to `endValue`.
  void SetEndValue(Vec3 endValue) {
    for (FrameData& frame : dataList) frame.AddValue(-endValue);
  }

  Handle<Node> rect;
  FramePathType pathType;
  std::vector<FrameData> dataList;
};

// Tracks that play together.
struct FrameGroupData {
  void Add(FramePathData pathData) { pathList.push_back(std::move(pathData)); }
  void Add(std::span<const FramePathData> pathDatas) {
    pathList.insert(pathList.end(), pathDatas.begin(), pathDatas.end());
  }

  std::vector<FramePathData> pathList;
};

namespace ExtensionMethodMotix {

// Moves a position to where it is shown, as onto whole pixels.
using PlaceOffset = Vec2 (*)(Vec2 offset);

// The node takes the first keyframe's value at once, and stays hidden until that keyframe's time. With
// `place`, each position of an anchored track is passed through it, and each stretch runs from the keyframe
// before rather than from where the node was put.
Sequence DOFramePath(const FramePathData& pathData, PlaceOffset place = nullptr);
// Lasts as long as its longest track, and belongs to the node of its first.
Sequence DOFrameGroup(const FrameGroupData& groupData);

}  // namespace ExtensionMethodMotix
}  // namespace sumweave

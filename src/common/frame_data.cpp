/*
 * Turns keyframe tracks into tween sequences. DOFramePath puts the node at its first keyframe,
 * waits for that keyframe's frame, then appends one tween for each later keyframe. DOFrameGroup
 * joins such sequences so that they run side by side.
 */
#include "common/frame_data.h"

#include "common/extension_method_motix.h"
#include "engine/core/stage.h"
#include "engine/ui/image.h"

namespace sumweave::ExtensionMethodMotix {
namespace {

Vec2 Flat(Vec3 value) { return {value.x, value.y}; }

// In whole frames, so that the tweens of a track add up to its length to a double's last bit.
double SecondsOf(int frames) { return frames / 60.0; }

Graphic* GraphicOf(const Node& node, FramePathType type) {
  return type == FramePathType::ImageColor ? node.Get<Image>() : node.Get<Graphic>();
}

// Only positions pass through `place`; rotation, scale, alpha and colour are set as they are. A
// node without the wanted graphic is left unchanged.
void SetFrame(Node& node, FramePathType type, const FrameData& frame, PlaceOffset place) {
  switch (type) {
    case FramePathType::AnchorPos3D:
      node.SetAnchoredPosition(place ? place(Flat(frame.value)) : Flat(frame.value));
      break;
    case FramePathType::LocalRotate: node.SetRotation(frame.value.z); break;
    case FramePathType::LocalScale: node.SetScale(Flat(frame.value)); break;
    case FramePathType::CGAlpha: node.SetAlpha(frame.color.a); break;
    default:
      if (Graphic* graphic = GraphicOf(node, type)) graphic->SetColor(frame.color);
  }
}

Tween TweenToFrame(Node& node, FramePathType type, const FrameData& previous, const FrameData& frame,
                   PlaceOffset place) {
  // Taken from the difference in frames: 30 to 45 lasts 0.25 s.
  const double duration = SecondsOf(frame.frame - previous.frame);
  switch (type) {
    case FramePathType::AnchorPos3D:
      if (!place) return TweenAnchoredPosition(node, Flat(frame.value), duration);
      return TweenPlacedValue(
          node, Flat(previous.value), Flat(frame.value), duration, place,
          [&node] { return node.AnchoredPosition(); },
          [&node](Vec2 offset) { node.SetAnchoredPosition(offset); });
    case FramePathType::LocalRotate: return DOLocalRotate(node, previous.value.z, frame.value.z, duration);
    case FramePathType::LocalScale: return TweenScale(node, Flat(frame.value), duration);
    case FramePathType::CGAlpha: return TweenAlpha(node, frame.color.a, duration);
    default:
      Graphic* graphic = GraphicOf(node, type);
      return graphic ? TweenColor(*graphic, frame.color, duration) : Tween();
  }
}

// A sequence needs an owner even when there is nothing to animate.
Sequence SequenceOf(const Handle<Node>& node) { return Sequence(node ? *node : TheStage().Root()); }

}  // namespace

Sequence DOFramePath(const FramePathData& pathData, PlaceOffset place) {
  const auto& [target, type, frames] = pathData;
  Sequence sequence = SequenceOf(target);
  if (!target || frames.empty()) return sequence;

  Node& node = *target;
  // The callback runs after this function may have returned, so it holds its own copy of the first
  // keyframe instead of referring to the track's list.
  sequence.AppendCallback([&node, type, first = frames.front(), place] {
    SetFrame(node, type, first, place);
    if (first.time > 0) node.SetActive(false);
  });
  // A track that starts at frame 12 stays hidden for 0.2 s. One that starts at frame 0 has no
  // wait.
  sequence.AppendInterval(SecondsOf(frames.front().frame)).AppendCallback([&node] { node.SetActive(true); });
  // Starts at 1, as the callback has already applied keyframe 0, whose ease is therefore unused.
  for (size_t i = 1; i < frames.size(); ++i) {
    sequence.Append(TweenToFrame(node, type, frames[i - 1], frames[i], place).SetEase(frames[i].ease));
  }
  return sequence;
}

Sequence DOFrameGroup(const FrameGroupData& groupData) {
  // An empty group has no first track to own the sequence, so the null handle makes SequenceOf
  // fall back to the stage's root.
  Sequence sequence = SequenceOf(groupData.pathList.empty() ? nullptr : groupData.pathList.front().rect);
  for (const FramePathData& track : groupData.pathList) sequence.Join(DOFramePath(track));
  return sequence;
}

}  // namespace sumweave::ExtensionMethodMotix

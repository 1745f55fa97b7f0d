#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace sumweave::Kit {

// Where a new piece goes: `In(card, "m_NameText").Left(44).Top(30).Size(400, 60)`.
//
// Distances run inwards from the parent's edges; naming two opposite edges stretches the piece between them.
// What isn't said is centred, at the piece's own size. In a row or column, a slot that names no position
// takes its turn in the flow, and one that does floats free of it.
class Slot {
 public:
  // A bare parent will do for a piece that needs neither a name nor a place.
  Slot(Node& parent, std::string name = "") : m_Parent(parent), m_Name(std::move(name)) {}

  Slot& Left(float distance) { return Set(m_Across.start, distance); }
  Slot& Right(float distance) { return Set(m_Across.end, distance); }
  Slot& Bottom(float distance) { return Set(m_Upward.start, distance); }
  Slot& Top(float distance) { return Set(m_Upward.end, distance); }
  Slot& Fill(float margin = 0) { return Left(margin).Right(margin).Top(margin).Bottom(margin); }
  // From the parent's centre to the piece's; y is up.
  Slot& X(float offset) { return Set(m_Across.offset, offset); }
  Slot& Y(float offset) { return Set(m_Upward.offset, offset); }
  Slot& At(float x, float y) { return X(x).Y(y); }

  Slot& Width(float width) { return Set(m_Across.length, width); }
  Slot& Height(float height) { return Set(m_Upward.length, height); }
  Slot& Size(float width, float height) { return Width(width).Height(height); }
  Slot& Size(float side) { return Size(side, side); }

  Slot& Hidden();

  // For those who write pieces.

  // The width that the parent has to offer here.
  float Room() const;
  bool HasWidth() const { return m_Across.IsSized(); }
  bool HasHeight() const { return m_Upward.IsSized(); }
  std::optional<float> GivenHeight() const { return m_Upward.length; }
  // Adds the node, with the given name and size where the slot has none. It scales and turns about its
  // centre.
  Node& Make(std::string_view name, Vec2 size) const;
  // The same for a piece that will size itself to its content: it grows away from the edges named.
  Node& MakeGrowing(std::string_view name, Vec2 size) const;

 private:
  // One axis, which starts at the left or the bottom.
  struct Span {
    std::optional<float> start, end, offset, length;

    bool IsPlaced() const { return start || end || offset; }
    bool IsSized() const { return length || (start && end); }
  };
  struct Placement;

  static Placement Resolve(const Span& span, float ownLength);
  Slot& Set(std::optional<float>& field, float value);

  Node& m_Parent;
  std::string m_Name;
  Span m_Across;
  Span m_Upward;
  bool m_IsHidden = false;
};

inline Slot In(Node& parent, std::string name = "") { return {parent, std::move(name)}; }

}  // namespace sumweave::Kit

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/ui/fonts.h"
#include "engine/ui/shared_text.h"
#include "engine/ui/sprite.h"

namespace sumweave {

class Node;

// A sprite filling the command's rectangle, sliced or tiled as the sprite says; with none, a plain fill.
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  float sliceScale = 1;  // scales the borders and tiles; borders shrink further where they would overlap
  float grey = 0;        // 1 takes all colour out
  // Makes the tint a gradient from the command's colour (left or top) to this one.
  std::optional<Color> endColor;
  bool isGradientVertical = false;

  bool operator==(const SpriteDraw&) const = default;
};

// One line in one colour. The command's rectangle holds all its ink.
struct TextDraw {
  SharedText text;
  Typeface typeface = Typeface::Words;
  float size = 0;
  Vec2 baseline;     // the middle of the line's advance, on the baseline
  float spread = 0;  // thickens the glyphs all round by this much, to make an outline

  bool operator==(const TextDraw&) const = default;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;  // (0, 0) is the sprite's top left
  Color color;

  bool operator==(const Vertex&) const = default;
};

struct Snapshot;

// Triangles of three vertices each, all inside the command's rectangle; untextured without a sprite.
struct MeshDraw {
  const Sprite* sprite = nullptr;
  std::vector<Vertex> vertices;
  // Textures the mesh instead of the sprite. Its `uv` then spans the canvas, (0, 0) being the top left.
  std::shared_ptr<const Snapshot> snapshot;

  bool operator==(const MeshDraw&) const = default;
};

// Lets drawing through only where an upright, unsliced sprite is opaque.
struct SpriteMask {
  const Sprite* sprite = nullptr;
  Rect bounds;  // on the canvas

  bool operator==(const SpriteMask&) const = default;
};

struct DrawCommand {
  std::variant<SpriteDraw, TextDraw, MeshDraw> content;
  Affine toCanvas;  // from the space of `rect` and the content
  Rect rect;
  Color color;  // multiplies the content
  Rect clip;    // on the canvas
  std::optional<SpriteMask> mask;
  // Its size on screen is changing, so a raster of about the right size will do for now.
  bool isResizing = false;

  bool operator==(const DrawCommand&) const = default;
};

// A frame, back to front. Two equal lists look the same.
using DrawList = std::vector<DrawCommand>;

// How a list that BuildDrawList filled came to hold what it does. Each filling in a launch has the next
// `list` number. Where `isInPlace`, the list is the one filled just before, with only the commands at
// `edited` changed, in increasing order, which stays valid until the next filling.
struct DrawListEdits {
  std::uint64_t list = 0;
  bool isInPlace = false;
  std::span<const std::size_t> edited;
};

// Replaces the list's content with what the stage shows now. Given the list that it filled last, left as it
// was, it takes from it the commands of every graphic that has changed neither its look nor its place since,
// and while the stage keeps its shape, it changes only those of the graphics that have.
DrawListEdits BuildDrawList(DrawList& list);
// For tests: every list that keeps commands from the last one is also drawn afresh, and an error is logged
// where the two differ.
void CheckDrawLists(bool isChecking);

// What part of the stage showed at one moment, kept to be drawn again as one picture, as a turning page
// carries the screen that it takes away. The renderer paints it once, at the size of the frame.
struct Snapshot {
  DrawList list;
};

// What `root` and the nodes under it show now.
std::shared_ptr<const Snapshot> TakeSnapshot(const Node& root);

}  // namespace sumweave

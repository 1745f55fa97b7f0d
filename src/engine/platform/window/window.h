#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/opened.h"
#include "engine/platform/render/bitmap.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace sumweave {

// The game's window. Whatever size it is given later, it shows a frame of the shape it opened with, centred.
class Window {
 public:
  // With no size, it opens in portrait, as tall as suits the desktop.
  static Opened<Window> Open(const std::string& title, std::optional<Vec2Int> size);

  Window(SDL_Window* window, Vec2Int shape);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Where the frame lies, in the window's pixels.
  PixelRect Viewport() const;
  int RefreshRate() const;
  // From the desktop's coordinates, which on a dense display are coarser than pixels.
  Vec2 ToCanvas(Vec2Int point, Vec2 canvasSize) const;

  // The part of the window's own pixels that shows the frame, where a frame can be painted straight into
  // them, as on X. They hold what was painted there last, unless `isNew`.
  struct Canvas {
    PixelView pixels;
    bool isNew;
  };
  std::optional<Canvas> PaintableCanvas();
  // Shows the changed areas of what was painted into the canvas; after Invalidate, all of it.
  void Present(std::span<const PixelRect> changed);
  // Shows the changed areas of a frame as large as the viewport; after Invalidate, all of it.
  void Present(const Bitmap& frame, std::span<const PixelRect> changed);
  void Invalidate() { m_IsIntact = false; }

  // Lets text be typed, with an input method's candidates beside `field` on the canvas; or stops that.
  void SetTextField(const std::optional<Rect>& field, Vec2 canvasSize);
  void SetIcon(const Bitmap& icon);

  // For what watches the window's display beside SDL.
  SDL_Window* Handle() const { return m_Window; }

 private:
  Vec2Int PixelSize() const;
  Affine CanvasToDesktop(Vec2 canvasSize) const;

  // The frame as SDL sees it, made again only when the frame's pixels move.
  SDL_Surface* SourceOf(const Bitmap& frame);

  SDL_Window* m_Window;
  Vec2Int m_Shape;
  SDL_Surface* m_Source = nullptr;  // owned
  // The areas shown, kept from frame to frame, so that a present allocates nothing.
  std::vector<SDL_Rect> m_Copied;
  std::optional<Rect> m_TextField;
  bool m_IsIntact = false;
  // What the canvas was taken from, which SDL makes anew when the window changes its size.
  struct Surface {
    const void* surface = nullptr;
    const void* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    friend bool operator==(const Surface&, const Surface&) = default;
  };
  Surface m_Surface;
};

}  // namespace sumweave

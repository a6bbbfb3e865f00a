#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// SDL_ttf's own declaration, so that this header stays free of SDL.
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A font file opened through SDL2_ttf, one face per pixel size (opened on first use).
// The game draws every label with one font that covers Chinese and '☆'; it is found in this
// order: the path given to SetOverridePath (command line), the environment variable named by
// SetPathVariable (the app's), then fontconfig's match for "WenQuanYi Micro Hei".
class Font {
 public:
  struct Metrics {
    int ascent = 0;    // baseline below the line top
    int descent = 0;   // negative: how far glyphs reach below the baseline
    int lineSkip = 0;  // distance between baselines
  };
  // One rasterised glyph, white with coverage in alpha, cropped to its visible pixels.
  struct Bitmap {
    int advance = 0;               // pen movement
    int offsetX = 0;               // left of the bitmap from the pen position
    int offsetY = 0;               // top of the bitmap from the line top
    int width = 0, height = 0;     // 0 × 0 for blanks
    std::vector<uint32_t> pixels;  // ARGB8888, width × height
  };

  // Sizes outside this range are clamped; nothing the game shows needs more.
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 256;

  // Takes effect for Default() only when called before its first use in the current world (the
  // app does it once it has made its world).
  static void SetOverridePath(std::string path);
  // The environment variable that may name the font file; none is read until the app names one.
  // The same timing as SetOverridePath.
  static void SetPathVariable(std::string variable);
  // The font files to try for the game's font, in that order, each of them there (one that was
  // named but is missing is logged and left out).
  static std::vector<std::string> CandidatePaths();
  // The first of them; empty when no font can be found.
  static std::string ResolveDefaultPath();
  // The first of `paths` that opens as a font; one that does not is logged and the next tried.
  // Never null; invalid when none opens.
  static std::shared_ptr<Font> OpenFirst(const std::vector<std::string>& paths);
  // The game's font, opened once per world: OpenFirst(CandidatePaths()), so a file that is not a font
  // falls back to the next choice. Never null; when nothing was found it is invalid (glyphs
  // measure with a fallback advance and draw nothing) and the error has been logged.
  static std::shared_ptr<Font> Default();

  explicit Font(std::string path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  bool valid() const { return valid_; }
  Metrics metrics(int pixelSize);
  // Fills `out` (reusing its pixel buffer). False when the font cannot draw at all; `out`
  // then holds a fallback advance and no pixels.
  bool Rasterise(char32_t codepoint, int pixelSize, Bitmap& out);

  static int ClampSize(int pixelSize);

 private:
  struct Faces;
  TTF_Font* Face(int pixelSize);  // nullptr when the font cannot be opened

  std::string path_;
  bool valid_ = false;
  std::unique_ptr<Faces> faces_;
};

}  // namespace engine

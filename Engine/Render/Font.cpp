/*
 * Finds the game's font file and turns its glyphs into cropped ARGB bitmaps. Default keeps one
 * font per world, made by OpenFirst from the files CandidatePaths gathers. Metrics and glyphs both
 * go through Face, which opens a face for each clamped size on demand and caches it. When an open
 * fails, valid_ is cleared, and from then on the font answers with estimated sizes and no pixels.
 */
#include "Engine/Render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {

// The current world's choice: what the command line named, and the font opened for it.
struct GameFont {
  std::string overridePath;
  std::string variable;
  std::shared_ptr<Font> font;
};
GameFont& Current() {
  return World::current().Service<GameFont>();
}
std::string& OverridePath() {
  return Current().overridePath;
}

bool IsReadableFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload turns a failed file query into false instead of an exception.
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Returns an empty string when fontconfig cannot start or has no font of exactly this family,
// ignoring case.
std::string MatchWithFontconfig(const char* family) {
  std::string result;
  if (!FcInit()) return result;
  // Hand fontconfig's caches back at exit, so that leak checkers see only our own leaks.
  static const bool finiAtExit = std::atexit([] { FcFini(); }) == 0;
  (void)finiAtExit;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return result;
  // FcFontMatch expects both substitutions to have been applied to the pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &status);
  if (match) {
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    // fontconfig always answers with something; only take it if it is the family asked for,
    // since a Latin-only fallback would show every Chinese text as boxes.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch) {
      std::string fam(reinterpret_cast<const char*>(matchedFamily));
      std::string want(family);
      auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
      };
      // The path belongs to the match pattern, so it is copied before the pattern is destroyed.
      if (lower(fam) == lower(want)) result = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return result;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Font: SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace

struct Font::Faces {
  std::unordered_map<int, TTF_Font*> bySize;
};

void Font::SetOverridePath(std::string path) {
  OverridePath() = std::move(path);
}

void Font::SetPathVariable(std::string variable) {
  Current().variable = std::move(variable);
}

std::vector<std::string> Font::CandidatePaths() {
  std::vector<std::string> paths;
  if (!OverridePath().empty()) {
    if (IsReadableFile(OverridePath()))
      paths.push_back(OverridePath());
    else
      Log::Error("Font: the font given on the command line does not exist: " + OverridePath());
  }
  const std::string& variable = Current().variable;
  // An unset variable and an empty one are both passed over without a log line.
  if (const char* env = variable.empty() ? nullptr : std::getenv(variable.c_str()); env && *env) {
    if (IsReadableFile(env))
      paths.emplace_back(env);
    else
      Log::Error("Font: " + variable + " names a missing file: " + env);
  }
  std::string matched = MatchWithFontconfig("WenQuanYi Micro Hei");
  // No match gives an empty path, which IsReadableFile rejects.
  if (IsReadableFile(matched)) paths.push_back(std::move(matched));
  return paths;
}

std::string Font::ResolveDefaultPath() {
  const std::vector<std::string> paths = CandidatePaths();
  // Checks only that the file is there, so Default may end up with a later candidate if this one
  // does not open.
  return paths.empty() ? std::string() : paths.front();
}

std::shared_ptr<Font> Font::OpenFirst(const std::vector<std::string>& paths) {
  for (size_t i = 0; i < paths.size(); ++i) {
    // The constructor already opens one face, so valid() tells here whether the file works.
    auto font = std::make_shared<Font>(paths[i]);
    if (font->valid()) return font;
    if (i + 1 < paths.size())
      Log::Error("Font: " + paths[i] + " is not a font that can be drawn with; trying " + paths[i + 1]);
  }
  const std::string& variable = Current().variable;
  Log::Error("Font: no font for the game's texts; install fonts-wqy-microhei or " +
             (variable.empty() ? std::string("name") : "set " + variable + " to") +
             " a .ttf/.ttc file. Texts will be invisible.");
  // An empty path makes the constructor stop early, which leaves the font invalid but usable for
  // layout.
  return std::make_shared<Font>(std::string());
}

std::shared_ptr<Font> Font::Default() {
  std::shared_ptr<Font>& font = Current().font;
  // An invalid font is kept too, so a failed search is not repeated and logged on every call.
  if (!font) font = OpenFirst(CandidatePaths());
  return font;
}

int Font::ClampSize(int pixelSize) {
  return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
}

Font::Font(std::string path) : path_(std::move(path)), faces_(std::make_unique<Faces>()) {
  if (path_.empty() || !EnsureTtf()) return;
  // Must be set before the call, because Face returns nullptr at once while valid_ is false.
  valid_ = true;  // Face() clears it if the file cannot be opened
  Face(16);
}

Font::~Font() {
  for (auto& [size, face] : faces_->bySize)
    if (face) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize) {
  if (!valid_) return nullptr;
  // Clamped before the lookup, so sizes 300 and 256 share one face.
  pixelSize = ClampSize(pixelSize);
  auto it = faces_->bySize.find(pixelSize);
  if (it != faces_->bySize.end()) return it->second;
  // Index 0 takes the first face of a .ttc collection.
  TTF_Font* face = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
  if (!face) {
    Log::Error("Font: cannot open " + path_ + ": " + TTF_GetError());
    // One failed size disables the whole font: sizes opened earlier are no longer handed out,
    // though the destructor still closes them.
    valid_ = false;
    return nullptr;
  }
  TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  faces_->bySize.emplace(pixelSize, face);
  return face;
}

Font::Metrics Font::metrics(int pixelSize) {
  TTF_Font* face = Face(pixelSize);
  if (!face) {
    int px = ClampSize(pixelSize);
    // Multiplies before dividing to keep precision in integers: 16 px gives ascent 15, descent -4
    // and line skip 19.
    return {px * 15 / 16, -px / 4, px * 19 / 16};
  }
  return {TTF_FontAscent(face), TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

bool Font::Rasterise(char32_t codepoint, int pixelSize, Bitmap& out) {
  // Callers reuse the bitmap, so the last glyph's values must go; clear() keeps the buffer's
  // capacity.
  out.width = out.height = out.offsetX = out.offsetY = 0;
  out.pixels.clear();
  TTF_Font* face = Face(pixelSize);
  if (!face) {
    // Wide scripts take a full em, the rest half of one, so layouts still have a shape.
    int px = ClampSize(pixelSize);
    // At 20 px, U+4E2D advances 20 and 'a' advances 10.
    out.advance = codepoint >= 0x2E80 ? px : px / 2;
    return false;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  out.advance = advance;
  // A space ends here with its advance set; true means the font works, not that there are pixels.
  if (maxx <= minx || maxy <= miny) return true;  // blank

  SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return true;
  // The code below reads each pixel as one 32-bit value with alpha in the top byte, so other
  // formats are converted first.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
    if (!surface) return true;
  }
  SDL_LockSurface(surface);
  auto row = [&](int y) {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast
    // to 32-bit pixels.
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
  };
  // Crop to the visible pixels: atlas space is what limits how many glyphs a page holds.
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const uint32_t* p = row(y);
    for (int x = 0; x < surface->w; ++x) {
      if (p[x] >> 24) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // right is still -1 when no pixel has any alpha, and the bitmap then stays 0 × 0.
  if (right >= left) {
    // Both edges are inclusive: visible columns 3 to 9 give width 7, and offsetX is 3, or 1 when
    // minx is -2.
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    // The glyph surface starts at the pen, or left of it when the glyph overhangs to the left.
    out.offsetX = left + std::min(0, minx);
    out.offsetY = top;
    // Rows are stored without the surface's padding, so row y starts at y * width.
    out.pixels.resize(size_t(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      std::copy_n(row(top + y) + left, out.width, out.pixels.data() + size_t(y) * out.width);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace engine

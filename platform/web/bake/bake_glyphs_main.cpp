// nonogram-bake-glyphs FONT.ttf OUT.glyphs: bakes a font for the browser build, which has no
// FreeType of its own.
#include <iostream>
#include <string>

#include "platform/web/bake/glyph_baker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: nonogram-bake-glyphs FONT.ttf OUT.glyphs\n";
    return 2;
  }
  platform::web::GlyphBundle bundle;
  std::string error;
  if (!platform::web::BakeFont(argv[1], platform::web::DefaultRungSizes(),
                               platform::web::DefaultCharacters(), bundle, &error) ||
      !platform::web::WriteGlyphBundleFile(bundle, argv[2], &error)) {
    std::cerr << "nonogram-bake-glyphs: " << error << "\n";
    return 1;
  }
  return 0;
}

// Laying out text a frame has already shown must not touch the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/text/text_layout.h"
#include "shipped_fonts.h"

namespace {

std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using platform::text::Align;
using platform::text::FontLibrary;
using platform::text::GlyphQuad;
using platform::text::LayoutText;
using platform::text::MeasureText;
using platform::text::TextMetrics;
using platform::text::TextStyle;
using platform::text::VerticalAnchor;

TEST(TextLayoutAllocation, SecondLayoutIsIdenticalAndAllocatesNothing) {
  FontLibrary fonts;
  text_test::AddShippedFonts(fonts);
  struct Case {
    TextStyle style;
    const char* text;
  };
  const Case cases[] = {
      {{text_test::kBold, 40, Align::Center, VerticalAnchor::Middle}, "12 3 1"},
      {{text_test::kRegular, 24, Align::Left}, "Level 7\n\xc3\x89toile \xe2\x82\xac"},
      {{"", 18, Align::Right, VerticalAnchor::Top}, "AV Wa\xff"},
  };
  std::vector<GlyphQuad> quads;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(LayoutText(fonts, c.style, c.text, quads));
    const std::vector<GlyphQuad> first = quads;
    TextMetrics metrics;

    const long before = allocations.load();
    const bool laidOut = LayoutText(fonts, c.style, c.text, quads, &metrics);
    const bool measured = MeasureText(fonts, c.style, c.text, metrics);
    const long used = allocations.load() - before;

    EXPECT_TRUE(laidOut);
    EXPECT_TRUE(measured);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(quads, first);
  }
  // A frame that draws all of them again, into the one reused buffer.
  const long before = allocations.load();
  for (const Case& c : cases) LayoutText(fonts, c.style, c.text, quads);
  EXPECT_EQ(allocations.load() - before, 0);
}

TEST(TextLayoutAllocation, CountingWorks) {
  // Guards the test above against an operator new that is not actually replaced.
  const long before = allocations.load();
  auto* p = new std::vector<int>(100);
  delete p;
  EXPECT_GE(allocations.load() - before, 2);
}

}  // namespace

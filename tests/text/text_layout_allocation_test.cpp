// Laying out text a frame has already shown must not touch the heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/text_layout.h"
#include "shipped_fonts.h"
#include "tests/support/allocation_counter.h"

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

    const std::uint64_t before = heap::AllocationCount();
    const bool laidOut = LayoutText(fonts, c.style, c.text, quads, &metrics);
    const bool measured = MeasureText(fonts, c.style, c.text, metrics);
    const std::uint64_t used = heap::AllocationCount() - before;

    EXPECT_TRUE(laidOut);
    EXPECT_TRUE(measured);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(quads, first);
  }
  // A frame that draws all of them again, into the one reused buffer.
  const std::uint64_t before = heap::AllocationCount();
  for (const Case& c : cases) LayoutText(fonts, c.style, c.text, quads);
  EXPECT_EQ(heap::AllocationCount() - before, 0u);
}

TEST(TextLayoutAllocation, CountingWorks) {
  // Guards the test above against an operator new that is not actually replaced.
  const std::uint64_t before = heap::AllocationCount();
  // A direct call: unlike a new-expression, the compiler may not elide it.
  void* p = ::operator new(64);
  ::operator delete(p);
  EXPECT_EQ(heap::AllocationCount() - before, 1u);
}

}  // namespace

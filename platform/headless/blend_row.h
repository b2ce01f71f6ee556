#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/color.h"

namespace platform::headless {

// Blends a row of premultiplied source pixels over a row of the target ("over"): source words
// hold r in the low byte and the coverage in the high byte; a zero word leaves the target
// pixel as it is, an opaque one replaces it. The vector form and the plain form give the same
// bytes; the plain one is the reference (and what machines without SSE2 use).
void BlendRow(Color32* target, const std::uint32_t* source, std::size_t count);
void BlendRowPlain(Color32* target, const std::uint32_t* source, std::size_t count);

}  // namespace platform::headless

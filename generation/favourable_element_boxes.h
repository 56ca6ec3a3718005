// The super-lucky element boxes set from a birth chart's 喜用神 and 忌神 (the button
// "按八字喜用神设置"): every character of the name must carry a favourable element and none
// an unfavourable one.
#pragma once

#include "calendar/favourable_elements.h"
#include "generation/generation_inputs.h"

namespace langyue {

// `boxes` with 所有字必带五行 checked and its ticks the favourable elements, and
// 所有字不能带五行 checked with its ticks the unfavourable ones; the one-place masters are
// unchecked and disabled, as checking 所有字必带五行 by hand leaves them.
ElementBoxes boxes_for_favourable_elements(ElementBoxes boxes, const FavourableElements& advice);

}  // namespace langyue

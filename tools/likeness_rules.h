#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/level_rules.h"
#include "tools/square_picture.h"

namespace levels_tool {

// Fewest cells that differ between `a` and `b` when `b` may be turned, mirrored and moved one
// cell in any direction (cells moved off the grid count as different). Pictures of different
// sizes are as far apart as their cell count.
int LikenessDistance(const SquarePicture& a, const SquarePicture& b);

// Two pictures this close feel like one puzzle played twice: two cells at 5x5 and 10x10,
// then growing with the grid (4 at 15x15, 8 at 20x20).
int NearRepeatDistance(int size);

// What a picture shows, from its level identifier: the name after the pack and size prefix
// ("p3-10-", "o5-"), its words put in order, synonyms folded ("sofa", "couch", "armchair")
// and qualifiers dropped ("pine-tree" -> "tree", "kettle-steam" -> "kettle"), trailing numbers
// removed ("rocket-launch-2" -> "launch rocket").
std::string PictureSubject(std::string_view id);

// Filled share of the picture's bounding box; 0 for an empty picture.
double BoundingBoxFill(const SquarePicture& picture);

// Why a picture of 10x10 or more reads as a box rather than a thing: a lone bar (a long,
// nearly filled box) or a nearly solid rectangle; empty when neither.
std::string BoxShapeProblem(const SquarePicture& picture);

// Warnings a player would notice but the game survives: near-repeated pictures, a subject
// shown twice in one pack or twice at one size, and pictures that are little more than a
// filled box.
std::vector<Finding> CheckLikeness(const LevelSet& set);

}  // namespace levels_tool

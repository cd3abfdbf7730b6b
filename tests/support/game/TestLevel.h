#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace test {

/// A level that a test makes up. It starts as an empty room with a floor one tile high, a minute on
/// the clock and both players on the floor. Lengths are in points, and rows count upwards.
class TestLevel {
public:
    static constexpr int Columns = 16;

    explicit TestLevel(int rows = 30);

    TestLevel& setTile(int column, int row, int gid);
    TestLevel& setGuidance(int column, int row, int gid);
    TestLevel& setSeconds(float seconds);
    TestLevel& add(const std::string& group, const engine::Rect& rect, const std::string& type = "",
                   const std::string& name = "");
    TestLevel& addPath(const std::string& group, const std::vector<engine::Vec2>& points);
    TestLevel& remove(const std::string& group);

    std::string toTmx() const;

private:
    using Layer = std::vector<std::array<int, Columns>>;

    static std::string toCsv(const Layer& layer);
    std::string placeAt(engine::Vec2 topLeft) const;

    Layer tiles_;
    /// Without rows when the level has no guidance.
    Layer guidance_;
    /// The objects of each group, as they stand in the file.
    std::map<std::string, std::string> groups_;
};

} // namespace test

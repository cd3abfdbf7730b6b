/*
 * Parses a tile map from XML into plain structs and checks it on the way. `readTmx` calls
 * `readMap`, which opens the file as a `Document` and reads the tilesets, then the layers, then
 * the object groups. The document is passed along to each reader so that a broken rule can be
 * reported at its line. Such a failure is thrown as a `Fault` from any depth, also from within a
 * separate tileset file, and is caught in `readTmx`, which logs it and returns nothing.
 */
#include "engine/tilemap/TmxReader.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/tilemap/LayerData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using Element = pugi::xml_node;

/// Bounds every count and length, and with that the memory that a layer can ask for.
constexpr int MaxSide = 4096;

/// What is wrong, and where. It never leaves this source.
struct Fault {
    // The complete text, with file and line already in it, so that the catch has only a prefix to
    // add.
    std::string message;
};

/// An XML file whose faults are reported with their line.
class Document {
public:
    Document(std::string file, const char* rootName) : file_(std::move(file)) {
        auto text = files().readIfPresent(file_);
        if (!text) {
            throw Fault{file_ + ": there is no such file"};
        }
        // Kept for the life of the document, because `failAt` counts the newlines in it long after
        // parsing. `load_buffer` works on its own copy and leaves this text as it was read.
        text_ = std::move(*text);
        if (const auto parsed = xml_.load_buffer(text_.data(), text_.size()); !parsed) {
            failAt(parsed.offset, parsed.description());
        }
        require(getRoot().name() == std::string_view(rootName), getRoot(),
                format("the root is no <%s>", rootName));
    }

    Element getRoot() const { return xml_.document_element(); }

    /// The name of a file that this one refers to.
    std::string resolve(const char* path) const {
        // From `maps/a.tmx`, the path `../img/t.png` becomes `maps/../img/t.png` and then
        // `img/t.png`.
        return std::filesystem::path(file_).replace_filename(path).lexically_normal();
    }

    // The problem text is built before the call even when the rule holds, so what goes into it
    // must be valid in both cases.
    void require(bool holds, Element element, const std::string& problem) const {
        if (!holds) {
            failAt(element.offset_debug(), problem);
        }
    }

    /// An attribute that is left out reads as zero.
    int readInt(Element element, const char* name, int least, int most = MaxSide) const {
        // Text that is no number reads as zero too. A `least` of 1 therefore makes the attribute
        // compulsory, and a `least` of 0 makes it optional.
        const int value = element.attribute(name).as_int();
        require(value >= least && value <= most, element,
                format("\"%s\" must be from %d to %d", name, least, most));
        return value;
    }

    Size readTileSize(Element element) const {
        return {static_cast<float>(readInt(element, "tilewidth", 1)),
                static_cast<float>(readInt(element, "tileheight", 1))};
    }

private:
    [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& problem) const {
        const auto before = std::string_view(text_).substr(0, std::max<std::ptrdiff_t>(offset, 0));
        throw Fault{format("%s:%d: %s", file_, std::ranges::count(before, '\n') + 1, problem)};
    }

    std::string file_;
    std::string text_;
    pugi::xml_document xml_;
};

// `document` must be the file that holds the tileset's body, since the image path is relative to
// that file. For an external tileset this is not the map.
TilesetInfo readTilesetBody(const Document& document, Element tileset, Gid firstGid) {
    const pugi::xml_attribute image = tileset.child("image").attribute("source");
    document.require(image, tileset, "the tileset has no image");
    return {.name = tileset.attribute("name").value(),
            .firstGid = firstGid,
            .image = document.resolve(image.value()),
            .tileSize = document.readTileSize(tileset),
            .spacing = document.readInt(tileset, "spacing", 0),
            .margin = document.readInt(tileset, "margin", 0)};
}

TilesetInfo readTileset(const Document& document, Element tileset) {
    // Zero marks an empty cell in this format, so the gids of a tileset start at 1 or above.
    const Gid firstGid = document.readInt(tileset, "firstgid", 1, cell::GidMask);
    // An external tileset doesn't know its place in the map. Its first gid is therefore taken from
    // the referring element, and everything else from the other file, whose faults then carry that
    // file's name and line.
    if (const pugi::xml_attribute source = tileset.attribute("source")) {
        const Document external(document.resolve(source.value()), "tileset");
        return readTilesetBody(external, external.getRoot(), firstGid);
    }
    return readTilesetBody(document, tileset, firstGid);
}

LayerInfo readLayer(const Document& document, Element element) {
    LayerInfo layer{.name = element.attribute("name").value(),
                    .columns = document.readInt(element, "width", 1),
                    .rows = document.readInt(element, "height", 1),
                    .cells = {},
                    .visible = element.attribute("visible").as_bool(true),
                    .opacity = element.attribute("opacity").as_float(1)};
    document.require(layer.opacity >= 0 && layer.opacity <= 1, element,
                     "\"opacity\" must be from 0 to 1");
    const Element data = element.child("data");
    // Each side is at most 4096, so the product is at most 16,777,216 and fits an int. A layer
    // without a `data` element passes empty strings here, because a null pugixml node reads as
    // empty.
    auto cells = decodeCells(data.child_value(), data.attribute("encoding").value(),
                             data.attribute("compression").value(), layer.columns * layer.rows);
    document.require(
        cells.has_value(), element,
        format("layer \"%s\" does not hold %d x %d cells as CSV or as base64, plain or "
               "compressed with zlib or gzip",
               layer.name, layer.columns, layer.rows));
    layer.cells = std::move(*cells);
    return layer;
}

ValueList readPoints(const Document& document, Element shape) {
    ValueList points;
    std::istringstream stream(shape.attribute("points").value());
    // Whitespace is skipped before the test for the end, so trailing blanks don't start another
    // pair. "0,0 16,8" gives two points, "0,0 16" fails for want of a comma, and an empty or
    // absent attribute gives none.
    while (!(stream >> std::ws).eof()) {
        double x = 0;
        double y = 0;
        char comma = 0;
        document.require(stream >> x >> comma >> y && comma == ',', shape, "malformed points");
        // Stored as the file has them: the scaling and flipping that `readObject` does to the
        // object's position are not applied to its points.
        points.push_back(ValueMap{{"x", x}, {"y", y}});
    }
    return points;
}

ValueMap readObject(const Document& document, Element element, double mapHeight) {
    // Some versions of the editor call an object's type its class.
    ValueMap object{
        {"name", element.attribute("name").value()},
        {"type", element.attribute("type").as_string(element.attribute("class").value())}};
    // The order decides who wins when a property shares a name with a built-in entry. A property
    // called "name" or "type" replaces the one set above, while "x", "y", "width" and "height" are
    // overwritten below. A property without a `value` attribute takes its text from the element's
    // content, where the editor puts strings of several lines.
    for (const Element property : element.child("properties").children("property")) {
        object[property.attribute("name").value()] =
            property.attribute("value").as_string(property.child_value());
    }

    const auto pixels = [&](const char* name) { return element.attribute(name).as_double(); };
    const double scale = stage().getContentScale();
    // A tile object is placed by its bottom edge, and any other by its top edge.
    const double bottom = pixels("y") + (element.attribute("gid") ? 0 : pixels("height"));
    object["x"] = pixels("x") / scale;
    // The file measures y downwards from the top of the map, and the result runs upwards from its
    // bottom. In a map 320 pixels high, an object at y 64 with height 32 has its bottom at 96,
    // which gives 224, or 112 at a content scale of 2.
    object["y"] = (mapHeight - bottom) / scale;
    object["width"] = pixels("width") / scale;
    object["height"] = pixels("height") / scale;

    if (const Element polygon = element.child("polygon")) {
        object["points"] = readPoints(document, polygon);
    }
    if (const Element polyline = element.child("polyline")) {
        object["polylinePoints"] = readPoints(document, polyline);
    }
    return object;
}

MapInfo readMap(const std::string& file) {
    const Document document(file, "map");
    const Element root = document.getRoot();
    const std::string orientation = root.attribute("orientation").value();
    document.require(orientation == "orthogonal", root,
                     format("the orientation \"%s\" is not supported", orientation));
    document.require(!root.attribute("infinite").as_bool(), root,
                     "infinite maps are not supported");
    // The loops below visit only direct children of the root, so layers inside a group would be
    // left out silently without this check.
    document.require(!root.child("group"), root.child("group"), "group layers are not supported");

    MapInfo map;
    map.file = file;
    map.columns = document.readInt(root, "width", 1);
    map.rows = document.readInt(root, "height", 1);
    map.tileSize = document.readTileSize(root);
    for (const Element tileset : root.children("tileset")) {
        map.tilesets.push_back(readTileset(document, tileset));
    }
    for (const Element layer : root.children("layer")) {
        map.layers.push_back(readLayer(document, layer));
    }
    for (const Element element : root.children("objectgroup")) {
        ObjectGroup& group = map.objectGroups.emplace_back();
        group.name = element.attribute("name").value();
        for (const Element object : element.children("object")) {
            // The height of the map in pixels, such as 20 rows of 16 for 320. The rows and the
            // tile size must therefore be read before any object.
            group.objects.push_back(readObject(document, object, map.rows * map.tileSize.height));
        }
    }
    return map;
}

} // namespace

std::optional<MapInfo> readTmx(const std::string& file) {
    try {
        // Only a `Fault` becomes an empty result; any other exception goes on to the caller.
        return readMap(file);
    } catch (const Fault& fault) {
        log::error("Cannot read the map %s", fault.message);
        return std::nullopt;
    }
}

} // namespace engine

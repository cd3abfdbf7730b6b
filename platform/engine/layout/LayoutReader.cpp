/*
 * Builds the tree of nodes from parsed layouts. readFile fetches a layout and its sheets; readNode
 * finds the loader, creates the node, adds it to its parent, applies the properties and then reads
 * the children. The two call each other for embedded layouts, and hand on a chain of descriptions
 * from which a single node gets its properties, names and children. A LayoutError from any depth
 * ends in read, as a log line and null.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/core/Log.h"
#include "engine/layout/LayoutValues.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {
namespace {

/// A handler that nobody has is reported, but leaves the rest of the layout usable.
std::optional<Block> resolveBlock(Node& node, Node& root, const LayoutProperty& property) {
    // A node without a name takes that of its handler, so "Menu::onPlay" gives onPlay. Names from
    // the layout are set after the properties, and so replace this one.
    if (node.getName().empty()) {
        node.setName(std::string(withoutScope(property.value)));
    }
    auto* resolver = dynamic_cast<SelectorResolver*>(&root);
    if (const auto selector =
            resolver ? resolver->onResolveSelector(&root, property.value) : nullptr) {
        return Block{&root, selector};
    }
    // The error is built only for its text and is not thrown.
    log::error("%s", LayoutError(property.place, "unknown handler " + property.value).what());
    return std::nullopt;
}

void assignMember(Node& node, Node& root, const std::string& name) {
    if (name.empty()) {
        return;
    }
    node.setName(name);
    if (auto* assigner = dynamic_cast<MemberAssigner*>(&root)) {
        // The answer is not checked, so a name that the root does not claim is no error.
        assigner->onAssignMember(&root, name, &node);
    }
}

void assignCustomProperty(Node& node, const LayoutProperty& property) {
    auto* assigner = dynamic_cast<MemberAssigner*>(&node);
    if (!assigner) {
        throw LayoutError(property.place, "this class takes no custom property " + property.name);
    }
    assigner->onAssignCustomProperty(&node, property.name, layoutValue::toValue(property));
}

} // namespace

Node* LayoutReader::read(const std::string& name) {
    try {
        return readFile(name, nullptr, {});
    } catch (const LayoutError& error) {
        log::error("%s", error.what());
        return nullptr;
    }
}

Node* LayoutReader::readFile(const std::string& name, Node* parent,
                             const Descriptions& embeddings) {
    LayoutPlace askedAt;
    std::vector<std::string> layouts;
    // Empty only for the layout that read was asked for. Otherwise the front is the "embed" line
    // that led here.
    if (!embeddings.empty()) {
        askedAt = embeddings.front().node->place;
        layouts = embeddings.front().layouts;
    }
    // This is the path down to here, not a list of all layouts read, so a layout may occur many
    // times side by side but not inside itself. If a embeds b and b embeds a, the path is a, b
    // when a comes up again, and that is refused.
    if (std::ranges::count(layouts, name) > 0) {
        throw LayoutError(askedAt, "the layout " + name + " embeds itself");
    }
    layouts.push_back(name);

    const LayoutFile& file = LayoutFile::read(name, askedAt);
    // The sheets come before the nodes, because locatePicture finds a bare frame name only in a
    // sheet that is already loaded.
    for (const auto& sheet : file.sheets) {
        spriteFrames().addSheet(sheet);
    }
    // The embedded root's own description goes first, so the properties on the "embed" line are
    // applied after it and have the last word. The null marks the coming node as the root of this
    // file.
    Descriptions descriptions{{&file.root, nullptr, std::move(layouts)}};
    descriptions.insert(descriptions.end(), embeddings.begin(), embeddings.end());
    return readNode(parent, descriptions);
}

Node* LayoutReader::readNode(Node* parent, const Descriptions& descriptions) {
    const LayoutNode& own = *descriptions.front().node;
    // An "embed" line creates no node of its own. The chain goes along, so that its properties and
    // children end up on the root of the embedded layout.
    if (!own.embeddedLayout.empty()) {
        return readFile(own.embeddedLayout, parent, descriptions);
    }
    NodeLoader* loader = library_.findLoader(own.className);
    if (!loader) {
        throw LayoutError(own.place, "unknown class " + own.className);
    }
    Node* node = loader->createNode(parent, *this);
    if (!node) {
        throw LayoutError(own.place, "cannot create a " + own.className);
    }
    // This has to come before the properties, since percentages are taken from the size of the
    // node's parent.
    if (parent) {
        parent->addChild(node);
    }

    // All properties come before any child, so that the children see the node's final size.
    for (const Description& each : descriptions) {
        // Each description binds to the root of its own file. For "embed row first", handlers
        // inside row are sought on this node, while the name first is offered to the root of the
        // file with the "embed" line.
        Node& root = each.root ? *each.root : *node;
        for (const LayoutProperty& property : each.node->properties) {
            applyProperty(*loader, *node, root, property);
        }
        assignMember(*node, root, each.node->name);
    }
    for (const Description& each : descriptions) {
        for (const LayoutNode& child : each.node->children) {
            // A child starts a new chain of one description. The children from the embedded file
            // are added before those below the "embed" line.
            readNode(node, {{&child, each.root ? each.root : node, each.layouts}});
        }
    }
    // The children have returned from readNode by now, so they are told before their parent. An
    // embedded root is told once, however many descriptions it has.
    if (auto* listener = dynamic_cast<NodeLoadedListener*>(node)) {
        listener->onNodeLoaded();
    }
    return node;
}

void LayoutReader::applyProperty(NodeLoader& loader, Node& node, Node& root,
                                 const LayoutProperty& property) {
    if (property.isCustom) {
        assignCustomProperty(node, property);
    } else if (!offerProperty(loader, node, root, property)) {
        throw LayoutError(property.place,
                          format("a %s has no property %s", node.getDescription(), property.name));
    }
}

bool LayoutReader::offerProperty(NodeLoader& loader, Node& node, Node& root,
                                 const LayoutProperty& property) {
    // The parser is bound here but not run. The first offer is for points, and a value such as
    // "true" would throw if it were parsed before a handler knew the name. The binding refers to
    // the property, and so is good only during the call.
    const auto offer = [&](auto handler, auto parse) {
        return (loader.*handler)(node,
                                 {property.name, std::bind_front(parse, std::cref(property))});
    };
    const auto toPoint = [&](auto&) {
        return layoutValue::toPoint(property, getContainerSize(node));
    };
    const auto toSize = [&](auto&) {
        return layoutValue::toSize(property, getContainerSize(node));
    };
    const auto toFrame = [&](auto&) {
        return loader.parsePropTypeSpriteFrame(property.value, *this);
    };
    const auto toBlock = [&](auto&) { return resolveBlock(node, root, property); };
    // A pointer to a member can be called like a function, and gives the raw text of the bound
    // property.
    const auto toText = &LayoutProperty::value;

    // The first handler to return true ends the search, so a name that two of them know goes to
    // the earlier one.
    return offer(&NodeLoader::onHandlePropTypePoint, toPoint) ||
           offer(&NodeLoader::onHandlePropTypeSize, toSize) ||
           offer(&NodeLoader::onHandlePropTypeFloat, layoutValue::toFloat) ||
           offer(&NodeLoader::onHandlePropTypeFloatScale, layoutValue::toFloat) ||
           offer(&NodeLoader::onHandlePropTypeInteger, layoutValue::toInteger) ||
           offer(&NodeLoader::onHandlePropTypeIntegerLabeled, layoutValue::toLabel) ||
           offer(&NodeLoader::onHandlePropTypeCheck, layoutValue::toCheck) ||
           offer(&NodeLoader::onHandlePropTypeSpriteFrame, toFrame) ||
           offer(&NodeLoader::onHandlePropTypeByte, layoutValue::toByte) ||
           offer(&NodeLoader::onHandlePropTypeColor3, layoutValue::toColor) ||
           offer(&NodeLoader::onHandlePropTypeString, toText) ||
           offer(&NodeLoader::onHandlePropTypeText, toText) ||
           offer(&NodeLoader::onHandlePropTypeFontTTF, toText) ||
           offer(&NodeLoader::onHandlePropTypeBlock, toBlock);
}

PictureSource LayoutReader::locatePicture(std::string_view value) const {
    // Only the first colon divides: "ui:a:b" is the frame "a:b" of the sheet "ui".
    if (const std::size_t colon = value.find(':'); colon != std::string_view::npos) {
        spriteFrames().addSheet(std::string(value.substr(0, colon)));
        return {std::string(value.substr(colon + 1)), TextureKind::SheetFrame};
    }
    return {std::string(value),
            spriteFrames().find(value) ? TextureKind::SheetFrame : TextureKind::File};
}

// The result is a view into the given name, and lives no longer than its text.
// "game::Menu::onPlay" gives "onPlay".
std::string_view withoutScope(std::string_view name) {
    constexpr std::string_view Scope = "::";
    const std::size_t last = name.rfind(Scope);
    return last == std::string_view::npos ? name : name.substr(last + Scope.size());
}

} // namespace engine

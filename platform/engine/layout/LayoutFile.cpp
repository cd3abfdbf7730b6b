/*
 * Turns the lines of a layout into a tree of nodes with the styles already copied into their
 * properties, and keeps each result by name. Parser descends through the lines with the single
 * cursor next_: parse handles the top level, parseNode the words of a node's line, and parseBody
 * the settings and whatever is indented below. A file named by "use" gets a Parser of its own but
 * shares the Definitions, so its styles and sheets join those of the file that asked. Styles are
 * looked up while reading, and so have to be defined above the lines that name them.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/io/Files.h"
#include "engine/layout/LayoutLines.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

using Properties = std::vector<LayoutProperty>;
using ParsedLayouts = std::map<std::string, LayoutFile>;

/// Far more than any screen needs, and far less than would overflow the stack.
constexpr int MaxDepth = 32;

/// A property takes the place of an inherited one of its name, and so keeps the style's order.
void addProperty(Properties& properties, LayoutProperty property) {
    // Only an inherited property gives way; a name that a node sets twice by itself stays in the
    // list twice. If a style gives scale=1 tag=5, a scale=2 after it takes the first slot, and the
    // list is scale=2 tag=5. A custom property never replaces a plain one of the same name.
    const auto inherited = std::ranges::find_if(properties, [&](const LayoutProperty& each) {
        return each.isInherited && each.name == property.name && each.isCustom == property.isCustom;
    });
    if (inherited != properties.end()) {
        *inherited = std::move(property);
    } else {
        properties.push_back(std::move(property));
    }
}

/// What a layout and the files that it uses have in common.
struct Definitions {
    // A name is entered before the file's lines are parsed, which ends a circle of files that use
    // each other.
    std::set<std::string> files;
    // One set for the whole group of files, so two of them cannot define the same style name.
    std::map<std::string, Properties> styles;
    std::vector<std::string> sheets;
};

/// Parses the lines of one file.
class Parser {
public:
    Parser(const std::string& name, const LayoutPlace& askedAt, Definitions& definitions)
        : file_("layouts/" + name + ".layout"), definitions_(definitions) {
        const auto text = files().readIfPresent(file_);
        if (!text) {
            throw LayoutError(askedAt, "cannot read " + file_);
        }
        lines_ = splitLayoutLines(file_, *text);
        definitions_.files.insert(name);
    }

    const std::string& getFile() const { return file_; }

    /// Gives the root node, if the file has one.
    std::optional<LayoutNode> parse() {
        std::optional<LayoutNode> root;
        // Each pass moves next_ on: a directive does so itself, and parseNode takes the node's
        // line with all that is indented below it.
        while (next_ < lines_.size()) {
            const LayoutLine& line = lines_[next_];
            // Indented lines are normally consumed by the body above them. One is left over here
            // when it comes first in the file or follows a "use" or "sheet" line.
            if (line.indent > 0 || line.words.empty()) {
                throw LayoutError(line.place, "this line belongs to no node or style");
            }
            // Directives are known only at this level. Further in, the same words are read as
            // class names.
            if (parseDirective(line)) {
                continue;
            }
            if (root) {
                throw LayoutError(line.place, "a layout has only one root");
            }
            root = parseNode(0);
        }
        return root;
    }

private:
    bool parseDirective(const LayoutLine& line) {
        const std::string& keyword = line.words.front();
        if (keyword == "style") {
            parseStyle(line);
            return true;
        }
        if (keyword != "use" && keyword != "sheet") {
            return false;
        }
        if (line.words.size() != 2 || !line.settings.empty()) {
            throw LayoutError(line.place, keyword + " takes one name");
        }
        if (keyword == "sheet") {
            definitions_.sheets.push_back(line.words[1]);
        } else if (!definitions_.files.contains(line.words[1])) {
            // The root that this may give is dropped, since only the styles and sheets of a used
            // file count. The nested parser has its own lines and cursor, so this one still stands
            // on the "use" line.
            Parser(line.words[1], line.place, definitions_).parse();
        }
        ++next_;
        return true;
    }

    void parseStyle(const LayoutLine& line) {
        if (line.words.size() != 2) {
            throw LayoutError(line.place, "style takes one name");
        }
        LayoutNode body = parseBody(0);
        if (!body.children.empty()) {
            throw LayoutError(body.children.front().place, "a style holds only properties");
        }
        // The marks are set once the body is complete. Until then the style's own properties do
        // not give way to one another, just as in a node.
        for (LayoutProperty& property : body.properties) {
            property.isInherited = true;
        }
        // The name is entered only after the body has been read, so a style cannot build on
        // itself. emplace keeps the first definition and reports a second one as a failure.
        if (!definitions_.styles.emplace(line.words[1], std::move(body.properties)).second) {
            throw LayoutError(line.place, "there is already a style " + line.words[1]);
        }
    }

    LayoutNode parseNode(int depth) {
        const LayoutLine& line = lines_[next_];
        const bool embeds = line.words.front() == "embed";
        // The index of the optional node name, with the class or layout name just before it: 1 in
        // "Sprite hero", 2 in "embed row first".
        const std::size_t nameAt = embeds ? 2 : 1;
        if (line.words.size() < nameAt) {
            throw LayoutError(line.place, "embed takes the name of a layout");
        }
        if (line.words.size() > nameAt + 1) {
            throw LayoutError(line.place, "unexpected word " + line.words[nameAt + 1]);
        }
        LayoutNode node = parseBody(depth);
        (embeds ? node.embeddedLayout : node.className) = line.words[nameAt - 1];
        if (line.words.size() > nameAt) {
            node.name = line.words[nameAt];
        }
        return node;
    }

    /// The settings of the next line, and everything that is indented below it.
    LayoutNode parseBody(int depth) {
        const LayoutLine& head = lines_[next_++];
        // The root has depth 0, so depth 32 still passes and depth 33 is refused before the
        // recursion goes on.
        if (depth > MaxDepth) {
            throw LayoutError(head.place, "the nodes are nested too deeply");
        }
        LayoutNode node;
        node.place = head.place;
        addSettings(node.properties, head);
        // The first line below the head sets the indentation for the whole body. With a head at 0
        // and a first line at 4, a later line at 2 is an error; one at 6 is too, unless a child
        // node at 4 has consumed it as part of its own body.
        const std::size_t first = next_;
        while (next_ < lines_.size() && lines_[next_].indent > head.indent) {
            const LayoutLine& line = lines_[next_];
            if (line.indent != lines_[first].indent) {
                throw LayoutError(line.place, "the indentation matches no line above");
            }
            if (!line.words.empty()) {
                node.children.push_back(parseNode(depth + 1));
            } else if (node.children.empty()) {
                addSettings(node.properties, lines_[next_++]);
            } else {
                throw LayoutError(line.place, "a node's properties come before its children");
            }
        }
        return node;
    }

    void addSettings(Properties& properties, const LayoutLine& line) const {
        for (const auto& setting : line.settings) {
            if (const auto* property = std::get_if<LayoutProperty>(&setting)) {
                addProperty(properties, *property);
                continue;
            }
            const auto& name = std::get<std::string>(setting);
            const auto style = definitions_.styles.find(name);
            if (style == definitions_.styles.end()) {
                throw LayoutError(line.place, "unknown style " + name);
            }
            // The copies keep the place where the style wrote them, so an error in such a value
            // points at the style and not at the node that uses it.
            for (const LayoutProperty& property : style->second) {
                addProperty(properties, property);
            }
        }
    }

    std::string file_;
    Definitions& definitions_;
    std::vector<LayoutLine> lines_;
    std::size_t next_ = 0;
};

} // namespace

// Without a file, as when code asks for a layout by itself, the message is the bare problem.
LayoutError::LayoutError(const LayoutPlace& place, const std::string& problem)
    : std::runtime_error(
          place.file.empty() ? problem : format("%s:%d: %s", place.file, place.line, problem)) {}

const LayoutFile& LayoutFile::read(const std::string& name, const LayoutPlace& askedAt) {
    // A std::map does not move its entries when others are added, so references given out earlier
    // stay valid while embedded layouts are read. forgetAll ends them.
    auto& parsed = immortal<ParsedLayouts>();
    if (const auto known = parsed.find(name); known != parsed.end()) {
        return known->second;
    }
    // Fresh for each layout, so styles do not carry over from one to the next, and a shared style
    // file is parsed again for each layout that uses it.
    Definitions definitions;
    Parser parser(name, askedAt, definitions);
    auto root = parser.parse();
    // Nothing is stored for a layout that fails, so the next request parses it again.
    if (!root) {
        throw LayoutError(askedAt, parser.getFile() + " has no root node");
    }
    return parsed[name] = {std::move(definitions.sheets), std::move(*root)};
}

void LayoutFile::forgetAll() {
    immortal<ParsedLayouts>().clear();
}

} // namespace engine

/*
 * Turns a document's tree of values into nodes. A table picks the reader for a node's type, which
 * makes the node with what is particular to that type; readNode then sets what all types share and
 * goes on to the children. Positions and sizes given as texts are kept on the node as a rule of
 * shares. They are worked out in a second pass, from the root down, because a child's share needs
 * the final size of its parent.
 */
#include "engine/animation/NodeReader.h"

#include "engine/Engine.h"
#include "sdk/core/Text.h"

#include <map>

namespace engine {
namespace {

// A text that is no colour gives the fallback as well.
Color readColor(const Value& value, Color fallback) {
    return Color::parse(value.text()).value_or(fallback);
}

Size readSize(const Value& value) {
    const Vec2 pair = readPair(value);
    return {pair.x, pair.y};
}

/// A number, or a text such as "100%-80".
Length readLength(const Value& value) {
    if (!value.isText())
        return {0, value.number()};
    // "100%-80" gives the share 1 and the addend -80. "50% + 10" is first stripped to "50%10", and
    // gives 0.5 and 10. The share is read from the front of the whole text, so the conversion has
    // to stop at the percent sign.
    std::string text = value.text();
    std::erase(text, ' ');
    std::erase(text, '+');
    const std::size_t percent = text.find('%');
    if (percent == std::string::npos)
        return {0, zuviru::stringToValue<float>(text)};
    return {zuviru::stringToValue<float>(text) / 100, zuviru::stringToValue<float>(text.substr(percent + 1))};
}

/// Nothing for a pair of plain numbers.
std::optional<std::array<Length, 2>> readShares(const Value& pair) {
    // One text is enough to make a rule of both: in a pair of "50%" and 20, the 20 becomes a
    // length with no share.
    if (!pair[0].isText() && !pair[1].isText())
        return std::nullopt;
    return std::array{readLength(pair[0]), readLength(pair[1])};
}

template <typename T>
T* dressed(T* sprite, const Value& json) {
    // Without a picture in the file, the sprite keeps what it was created with.
    if (json["picture"].isText())
        sprite->setPicture(json["picture"].text());
    sprite->setSlice(readSize(json["slice"]));
    sprite->setBlend(json["additive"].flag() ? Blend::Additive : Blend::Normal);
    return sprite;
}

Node* readColorLayer(const Value& json) {
    ColorLayer* layer = ColorLayer::create(readColor(json["color"], kWhite), {});
    // The corner is only the starting value: readPlace takes the node's present anchor as its
    // fallback, so the file can still give another. The anchor must not be ignored, or that value
    // would have no effect.
    layer->setAnchor({});
    layer->setIgnoresAnchor(false);
    return layer;
}

Node* readButton(const Value& json) {
    Button* button = dressed(Button::create(Size()), json);
    if (json["pressed"].isText())
        button->setPressedPicture(json["pressed"].text());
    if (json["disabled"].isText())
        button->setDimmedPicture(json["disabled"].text());
    return button;
}

Node* readLabel(const Value& json) {
    // Whatever is neither "left" nor "right" is centred, a missing value included.
    const std::string align = json["align"].text();
    const TextStyle style{
        .font = json["font"].text(),
        .size = json["fontSize"].number(TextStyle().size),
        .align = align == "left" ? Align::Left : (align == "right" ? Align::Right : Align::Center),
        .wrapWidth = json["wrap"].number(),
        .fitWidth = json["fit"].number(),
        .shadow = readColor(json["shadow"], kClear),
        .outline = readColor(json["outline"], kClear),
    };
    return Label::create(json["text"].text(), style);
}

Node* readDigits(const Value& json) {
    // Only the first character of "first" counts; it is '0' when the file gives none.
    return CharMapLabel::create(json["text"].text(), json["picture"].text(), readSize(json["glyph"]),
                                json["first"].text("0")[0]);
}

Node* readProgress(const Value& json) {
    const auto shape = json["type"].text() == "bar" ? Progress::Shape::Bar : Progress::Shape::Radial;
    Progress* progress = dressed(Progress::create(json["picture"].text(), shape), json);
    progress->setPercent(json["percent"].number(100));
    return progress;
}

Node* readParticles(const Value& json) {
    Particles* particles = Particles::create(json["file"].text());
    // The emitter has to outlive its last particle, since a clip may hide it and show it again,
    // and the Poser then restarts it.
    particles->setRemovesItself(false);
    return particles;
}

Node* readLayout(const Value& json) {
    Layout* layout = Layout::create(json["file"].text());
    // This loop runs on the inner layout itself, beside an "idle" that its own `init` may have
    // started.
    if (json["loop"].isText())
        layout->loop(json["loop"].text());
    return layout;
}

Node* readList(const Value& json) {
    ListView* list = ListView::create({}, json["gap"].number());
    list->setAnchor(kCenterAnchor);
    return list;
}

// The readers leave name, place, colour and children to readNode. "bar" and "ring" share a reader,
// which looks at the type again to choose the shape.
const std::map<std::string, Node* (*)(const Value&)> kReaders{
    {"node", [](const Value&) { return Node::create(); }},
    {"color", readColorLayer},
    {"sprite", [](const Value& json) -> Node* { return dressed(Sprite::create(), json); }},
    {"button", readButton},
    {"label", readLabel},
    {"digits", readDigits},
    {"bitmapText",
     [](const Value& json) -> Node* { return BitmapLabel::create(json["text"].text(), json["font"].text()); }},
    {"bar", readProgress},
    {"ring", readProgress},
    {"particles", readParticles},
    {"layout", readLayout},
    {"list", readList},
};

// Missing values fall back to what the node has already, so the defaults of each type survive.
void readPlace(Node& node, const Value& json) {
    const LayoutRule rule{readShares(json["position"]), readShares(json["size"])};
    if (rule.position || rule.size)
        node.setLayoutRule(rule);
    node.setPosition(readPair(json["position"], node.position()));
    // readSize knows nothing of the node's own size, so a missing size must not reach it, or a
    // sprite would lose the size it has from its picture.
    if (!json["size"].isNull())
        node.setSize(readSize(json["size"]));
    node.setAnchor(readPair(json["anchor"], node.anchor()));
    const Vec2 scale = readPair(json["scale"], {node.scaleX(), node.scaleY()});
    node.setScale(scale.x, scale.y);
    node.setRotation(json["rotation"].number(node.rotation()));
}

void readNode(Node& node, const Value& json, const std::string& file) {
    node.setName(json["name"].text());
    node.setTag(json["tag"].integer(kNoTag));
    node.setZOrder(json["z"].integer());
    readPlace(node, json);
    node.setColor(readColor(json["color"], node.color()));
    node.setOpacity(json["opacity"].integer(node.opacity()));
    node.setVisible(json["visible"].flag(true));
    // A dimming fill is see-through by its colour, and what stands on it is not.
    node.setCascadesOpacity(json["type"].text() != "color");

    auto* list = dynamic_cast<ListView*>(&node);
    for (const Value& childJson : json["children"].items()) {
        // A child without a type is a plain node. One of an unknown type is left out with all that
        // is below it, and its siblings are still read.
        const auto reader = kReaders.find(childJson["type"].text("node"));
        if (reader == kReaders.end()) {
            reportBadResource(file, "has a node of the unknown type " + childJson["type"].text());
            continue;
        }
        Node* child = reader->second(childJson);
        // The child gets its properties and its own children before it joins the parent. A nested
        // layout has been built from its own file by then, so the values here override those of
        // that file's root.
        readNode(*child, childJson, file);
        // A list takes its items through `append`, not as plain children.
        if (list)
            list->append(child);
        else
            node.add(child);
    }
}

// With a parent 480 wide, a width of "100%-80" comes to 400. Nodes without a rule keep the plain
// numbers that readPlace set.
void followRule(Node& node, Size parent) {
    const LayoutRule* rule = node.layoutRule();
    if (rule && rule->size)
        node.setSize({(*rule->size)[0].of(parent.width), (*rule->size)[1].of(parent.height)});
    if (rule && rule->position)
        node.setPosition({(*rule->position)[0].of(parent.width), (*rule->position)[1].of(parent.height)});
}

} // namespace

void buildTree(Node& root, const Document& document) {
    readNode(root, document.root, document.file);
    // The root has no parent to measure against yet, so its own shares are of the visible area.
    // Its size must be settled before layOut uses it for the children.
    followRule(root, visibleSize());
    layOut(&root);
}

void layOut(Node* root) {
    for (const Ref<Node>& child : root->children()) {
        // The child's size comes first, as its own children are measured against it in the next
        // step.
        followRule(*child, root->size());
        layOut(child.get());
    }
}

} // namespace engine

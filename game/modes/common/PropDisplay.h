#pragma once

// What the prop buttons of several modes look like and do.

#include "engine/graphics/Label.h"

/// The two tags of a prop's button: its price while the player has none, and else how many there are.
class PropTags {
public:
    /// Adds "price<number>" and "pricenode<number>" to the manager, beside a button at `button`.
    PropTags(engine::Node* manager, int number, engine::Vec2 button, int price);

    void show(int stock) const;

private:
    engine::Node* mPriceTag;
    engine::Node* mStockTag;
    engine::TextNode* mStock;
};

/// A node that shows its frames in turn, 0.1 s each. The two formats take a frame's number, from 1.
[[nodiscard]] engine::Node* createFlicker(const char* pictureFormat, const char* nameFormat, int frames);

/// Hides a button for the moment in which a whirl turns in its place.
void whirlInPlaceOf(engine::Node* button, int z);

/// For a prop that the player cannot pay for: offers diamonds for a video or, without one, says that they are short.
void offerDiamonds();

#pragma once

#include "game/pages/MenuItemAD.h"

namespace zuviru {
class XYXConfig;
}

/// A row of up to four promoted apps, drawn at random from a list. It reports every show and tap, and gives a tapped
/// icon another entry.
class MenuADLayer : public engine::Layer {
public:
    /// Null for a list that is null, not loaded or empty. The list has to outlive the row.
    static MenuADLayer* create(const zuviru::XYXConfig* list, const std::string& position = {}) {
        return engine::make<MenuADLayer>(list, position);
    }
    bool init(const zuviru::XYXConfig* list, const std::string& position);

    void setVisible(bool visible) override;

private:
    void onIconEvent(MenuItemAD* icon, MenuItemAdEvent event);
    void switchEntry(MenuItemAD* icon);

    const zuviru::XYXConfig* mList = nullptr;
    engine::Menu* mMenu = nullptr;
};

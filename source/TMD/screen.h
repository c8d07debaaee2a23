// What a screen of the test menu is, and what it may ask of the menu's frame.
#pragma once

#include <vector>

#include "CMN/Utl/state_machine.h"
#include "NVM/operator_settings.h"
#include "TMD/menu.h"

namespace tmd {

enum class ScreenId { Top, Coin, Display, Time, Book, Game, Color, Cross, Config, Input, Sound, UsbPad, Record };

// Where a screen's EXIT leads.
ScreenId ParentOf(ScreenId screen);

class IContext {
public:
    using Event = MenuEvent;

    virtual ~IContext() = default;

    // Ends the test menu.
    virtual void SaveSettings() = 0;
    virtual void ChangeState(ScreenId screen) = 0;
    virtual void SetupMenu(std::span<MenuItem> items, int cursor) = 0;
    virtual void ClearMenu() = 0;

    // The working copy, which is stored only by SaveSettings.
    virtual OperatorSettings& GetSettings() = 0;
    virtual void SetFreeInputMode(bool on) = 0;
    virtual void SetPadAssignMode(bool on) = 0;
};

using Screen = cmn::utl::State<IContext>;

// A screen with a list of items. The last one leaves it, as START does.
class MenuScreen : public Screen {
public:
    void Enter(IContext& context) override;
    void Update(IContext& /*context*/) override {}
    void Exit(IContext& context) override { context.ClearMenu(); }
    void Draw(IContext& /*context*/) override {}
    bool OnMenu(IContext& context, const MenuEvent& event) final;

protected:
    explicit MenuScreen(ScreenId id) : id(id) {}

    virtual std::vector<MenuItem> MakeItems(OperatorSettings& settings) = 0;
    virtual void OnChosen(IContext& /*context*/, int /*item*/) {}
    virtual void OnChanged(IContext& /*context*/, int /*item*/) {}
    virtual void Leave(IContext& context);

    // Goes to a screen from which the cursor will come back to this item.
    void Open(IContext& context, int item, ScreenId screen);

    std::vector<MenuItem> items;
    int rememberedItem = 0;

private:
    ScreenId id;
};

}  // namespace tmd

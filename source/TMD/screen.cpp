/*
 * Builds a screen's items on entry, hands them to the menu, and turns the menu's events into
 * changes, choices or a way out.
 */
#include "TMD/screen.h"

namespace tmd {

// Relies on the order of the enum: Config and all after it belong to Game, Color and Cross to
// Display, the rest to Top.
ScreenId ParentOf(ScreenId screen) {
    if (screen >= ScreenId::Config) return ScreenId::Game;
    return screen >= ScreenId::Color ? ScreenId::Display : ScreenId::Top;
}

void MenuScreen::Enter(IContext& context) {
    // The menu only views this vector, so it must not be resized while the screen is shown.
    items = MakeItems(context.GetSettings());
    context.SetupMenu(items, rememberedItem);
}

bool MenuScreen::OnMenu(IContext& context, const MenuEvent& event) {
    if (event.kind == MenuEvent::kChanged) {
        // Tested first, so that a change on the last item does not leave the screen.
        OnChanged(context, event.item);
    } else if (event.kind == MenuEvent::kExit || event.item == std::ssize(items) - 1) {
        Leave(context);
    } else {
        OnChosen(context, event.item);
    }
    return true;
}

void MenuScreen::Leave(IContext& context) {
    // Leaving forgets the item, so the next visit starts at the top; opening a screen below
    // remembers it.
    rememberedItem = 0;
    context.ChangeState(ParentOf(id));
}

void MenuScreen::Open(IContext& context, int item, ScreenId screen) {
    rememberedItem = item;
    context.ChangeState(screen);
}

}  // namespace tmd

// The volumes, and a listening test of every cue.
#include "TMD/restore.h"
#include "TMD/screens/screens.h"
#include "snd/sound_ids.h"
#include "snd/sound_mgr.h"

namespace tmd {
namespace {

// Lets the operator set three volumes and listen to any music or effect by number. The volume rows
// edit the settings and OnChanged applies them; the two number rows edit members of this class,
// which OnChosen reads when a PLAY row is chosen. Exit stops the sounds, so that a test cue does
// not play on in the next screen.
class StateSound : public MenuScreen {
public:
    StateSound() : MenuScreen(ScreenId::Sound) {}

    void Exit(IContext& context) override {
        SoundMgr::StopAllGlobal();
        MenuScreen::Exit(context);
    }

private:
    // The three volumes and SELECT BGM are items 0 to 3. kSelectSe is there to keep the count in
    // step with the rows.
    enum Item { kPlayBgm = 4, kStopBgm, kSelectSe, kPlaySe, kStopSe, kRestore };
    static constexpr int kColumn = 22;

    std::vector<MenuItem> MakeItems(OperatorSettings& settings) override {
        // The highest numbers are written out in the two formats. If a count changes, the build
        // stops here until the formats and this check are brought into line.
        static_assert(kBgmCount - 1 == 35 && kSeCount - 1 == 1942, "the formats below name the highest numbers");
        bgmNumber = seNumber = 0;
        // Takes the setting by reference, so that the row gets the address of the setting itself
        // and not of a local copy.
        const auto volume = [](uint8_t& setting) { return Prop(kColumn, "%3d", &setting, 0, SoundMgr::kMaxVolume); };
        return {
            {3, "MASTER VOLUME", volume(settings.masterVolume)},
            {4, "BGM    VOLUME", volume(settings.musicVolume)},
            {5, "SE     VOLUME", volume(settings.effectsVolume)},
            {7, "SELECT BGM", Prop(kColumn, "%4d/  35", &bgmNumber, 0, kBgmCount - 1)},
            {8, "PLAY   BGM"},
            {9, "STOP   BGM"},
            {11, "SELECT SE", Prop(kColumn, "%4d/1942", &seNumber, 0, kSeCount - 1)},
            {12, "PLAY   SE"},
            {13, "STOP   SE"},
            {16, "RESTORE DEFAULTS"},
            {18, "EXIT"},
        };
    }

    void OnChosen(IContext& context, int item) override {
        // PLAY and STOP both stop first, and PLAY then starts the selected number, so that
        // choosing PLAY again starts the cue from silence.
        if (item == kPlayBgm || item == kStopBgm) SoundMgr::StopBGM();
        if (item == kPlayBgm) SoundMgr::PlayBGM(bgmNumber);
        if (item == kPlaySe || item == kStopSe) SoundMgr::StopAllDefault();
        if (item == kPlaySe) SoundMgr::PlaySE(seNumber, 0);
        if (item == kRestore) RestoreVolumes(context.GetSettings());
    }

    // Runs for the number rows too, where the unchanged volumes are simply applied again.
    void OnChanged(IContext& context, int /*item*/) override { ApplyVolumes(context.GetSettings()); }

    int bgmNumber = 0;
    int seNumber = 0;
};

}  // namespace

std::unique_ptr<Screen> MakeSoundScreen() {
    return std::make_unique<StateSound>();
}

}  // namespace tmd

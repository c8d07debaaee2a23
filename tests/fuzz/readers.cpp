/*
 * Feeds arbitrary bytes to the code that reads outside data: packed files, sprite and act banks,
 * stages, sound, the movie, the serial line and the backup memory. Prepare has to run first, since
 * the readers use the graphics, stage and backup objects it sets up. Most readers treat the input
 * as a list of edits to a real file, which Tampering puts in the file's place while the ordinary
 * loading code runs. The unpacker, the serial line and the backup memory take the bytes more
 * directly. After loading, a reader also walks through what was loaded, so that bad offsets are
 * followed and not just stored.
 */
#include "tests/fuzz/readers.h"

#include <algorithm>
#include <map>

#include "NVM/nv_mem.h"
#include "NVM/system_area.h"
#include "act/act_bank.h"
#include "base/byte_reader.h"
#include "base/file_loader.h"
#include "base/pk3.h"
#include "battle/stage/bg_disp.h"
#include "gfx/banks.h"
#include "gfx/game_graphics.h"
#include "gfx/movie.h"
#include "host/sim/sim_host.h"
#include "io/io_board.h"
#include "snd/sound_ids.h"
#include "snd/sound_mgr.h"
#include "status/credit_prompt.h"
#include "status/game_status.h"

namespace fuzz {
namespace {

using Bytes = std::vector<uint8_t>;
using Input = std::span<const uint8_t>;

constexpr int kPollMs = 16;

host::SimHost& Host() {
    return host::SimHost::Current();
}

// A built file as its reader sees it: a packed one is unpacked.
const Bytes& Genuine(const std::string& path) {
    // Each file is loaded once and copied out of the shared work buffer, which the next load
    // overwrites. References to map elements stay valid as more files are added.
    static std::map<std::string, Bytes> files;
    if (files.contains(path)) return files[path];
    const std::span<uint8_t> buffer = GetGraphics().WorkBuffer();
    const size_t size = (path.ends_with(".pk3") ? LoadPackedFile(path, buffer) : LoadFile(path, buffer)).value();
    return files[path] = Bytes(buffer.begin(), buffer.begin() + size);
}

// Random bytes would never pass a file's first check, so the input is a list of edits to the genuine file. An edit
// lands near its start, near its end or anywhere, or cuts it short.
Bytes Edited(Bytes file, Input input) {
    enum Kind { kNearStart, kNearEnd, kAnywhere, kCut, kKinds };
    constexpr size_t kNear = 4096;
    // An edit is one byte for the kind, four for the place and, unless it is a cut, one for the
    // new value. A cut to nothing ends the loop, since there would be no size left to take the
    // remainder by.
    for (ByteReader edits(input); edits.Remaining() > 0 && !file.empty();) {
        const int kind = edits.U8() % kKinds;
        const size_t place = edits.U32() % (kind < kAnywhere ? std::min(kNear, file.size()) : file.size());
        if (kind == kCut) {
            file.resize(place);
        } else {
            // Places near the end are counted backwards: place 3 in a file of 10000 bytes is byte
            // 9996.
            file[kind == kNearEnd ? file.size() - 1 - place : place] = edits.U8();
        }
    }
    return file;
}

// Packs without compressing: each group of bytes follows a two-byte flag word left at zero, which
// marks every item in it as literal. The unpacker therefore gives back exactly the edited bytes,
// and the edits reach the reader behind it. A short last group still gets a flag word of its own,
// which is why the group count is rounded up.
Bytes PackedAsLiterals(const Bytes& bytes) {
    constexpr size_t kGroup = 2 * kPk3ItemsPerFlagWord;
    Bytes packed((bytes.size() + kGroup - 1) / kGroup * 2 + bytes.size());
    for (size_t from = 0, to = 2; from < bytes.size(); from += kGroup, to += kGroup + 2) {
        std::copy_n(bytes.begin() + from, std::min(kGroup, bytes.size() - from), packed.begin() + to);
    }
    return packed;
}

// Replaces a file by an edited one for as long as this lives.
class Tampering {
public:
    Tampering(const std::string& path, Input input) : path(path) {
        const Bytes edited = Edited(Genuine(path), input);
        Host().files.Replace(path, path.ends_with(".pk3") ? PackedAsLiterals(edited) : edited);
    }

    ~Tampering() {
        Host().files.Restore(path);
        Host().log.clear();
    }

private:
    std::string path;
};

// The input's first byte picks one of the choices.
template <typename Choice, size_t Count>
const Choice& Pick(const Choice (&choices)[Count], Input& input) {
    const size_t index = input.empty() ? 0 : input[0] % Count;
    input = input.subspan(input.empty() ? 0 : 1);
    return choices[index];
}

void FeedPk3(Input input) {
    // The output size is chosen apart from the data, so the packed bytes often promise more or
    // less than there is room for.
    Bytes out(Pick({0, 6, 40, 300, 20'000}, input));
    Pk3Unpack(out, input);
}

void FeedCells(Input input) {
    struct Bank {
        const char* table;
        int id;
    };
    // Copied by value, because the list of choices is a temporary that is gone after this
    // statement.
    const Bank bank = Pick<Bank>({{"FlashRom/bmp/bmp_bank_btl.tbl", kBankBattle},
                                  {"FlashRom/act/effect/effect_00_.tbl", kBankEffect},
                                  {"FlashRom/tex/tex_bank_spl.tbl", kBankSpecial},
                                  {"FlashRom/act/chara/chara_00.tbl", kBankSide0}},
                                 input);
    const Tampering tampering(bank.table, input);
    ResetBankSlots("Fuzz");
    LoadBankSync(bank.id);
    const SpriteBank& loaded = SelectSpriteBank(bank.id);
    // Looking up the page of each cell makes use of the numbers that the edited table supplied.
    for (const CellRecord& cell : loaded.cells)
        loaded.PageOf(cell);
}

void FeedActs(Input input) {
    static CAct bank;
    bank.Parse(Edited(Genuine(FormatPath(0)), input), "acts");
    // Every act up to and including the last is asked for, whether or not the edited bank still
    // has it.
    for (int act = 0; act <= kLastAct; ++act) {
        for (int frame = 0; frame < bank.GetFrameCount(act); ++frame)
            bank.IsKeyEmpty(act, frame);
    }
    Host().log.clear();
}

void FeedStage(Input input) {
    const Tampering tampering("flashrom\\bg\\stage00_a.pk3", input);
    // The edited file belongs to stage 0. Going through stage 1 first makes the second call a real
    // change of stage, even when the previous input ended on stage 0.
    GetBgDisp().LoadStage(1);
    GetBgDisp().LoadStage(0);
}

void FeedSound(Input input) {
    const char* file = Pick<const char*>(
        {"FlashRom/snd/qv.xgs", "FlashRom/snd/qv.xsb", "FlashRom/snd/bgm.xwb", "FlashRom/snd/se.xwb"}, input);
    const Tampering tampering(file, input);
    // Sound is started and shut down for each input, within the lifetime of the replaced file, so
    // the edited bank is read anew.
    SoundMgr::Init();
    for (int id = 0; id < kBgmCount; ++id)
        SoundMgr::PlayBGM(id);
    for (int id = 0; id < kSeCount; ++id)
        SoundMgr::PlaySE(id, 0);
    SoundMgr::Shutdown();
}

void FeedMovie(Input input) {
    const Tampering tampering("flashrom\\Movie\\QV1.avi", input);
    // An edited header may be refused at once, which is a valid outcome. Otherwise two steps at
    // most are played, which keeps each input short.
    if (!MovieOpen()) return;
    for (int step = 0; step < 2 && !MovieUpdate(); ++step)
        platform::Sleep(kMovieFrameMs);
    MovieClose();
}

// The input is cut into what arrives at each poll, while the mirror is being read and then written.
void FeedSerial(Input input) {
    host::SimHost host;
    host.echoLog = false;
    IoBoard io;
    io.bios.Open();
    io.fram.Open(backup::kImageSize, 0);
    for (ByteReader line(input); line.Remaining() > 0; platform::Sleep(kPollMs)) {
        // One byte serves two ends: its lowest bit silences the board and the rest is the number
        // of bytes that arrive. A 7 means a silent board and three bytes. The number is capped by
        // what is left, and since every round uses at least this byte, the loop ends.
        const size_t count = line.U8();
        host.board.silent = count % 2 != 0;
        host.board.Inject(line.Bytes(std::min(count / 2, line.Remaining())));
        io.fram.Commit(0, backup::kImageSize);
        io.bios.Update();
    }
}

void FeedBackup(Input input) {
    Bytes image(backup::kImageSize);
    // The input is repeated until the image is full, so a short one still reaches every field. An
    // empty input leaves the image at zero.
    for (size_t i = 0; i < image.size() && !input.empty(); ++i)
        image[i] = input[i % input.size()];
    GetFram().Write(image, 0);
    SystemArea header;
    GetFram().ReadHeader(header);
    CheckSystemArea(header);
    CGameStatus::Init();
    // From here on the game's own updates work on whatever the check left behind, so counters,
    // rankings and story data built from odd bytes are used and not only loaded.
    GetNVMem().CountPlay(0);
    GetNVMem().CountCharaUse(0);
    CGameStatus::SetScoreRankName({}, CGameStatus::EntryScoreRanking(1, 0));
    CGameStatus::SetStoryMode(0, CGameStatus::GetCharaPool().PickRandom(), /*keepPlan=*/false);
    ChooseCreditLine(0, PlayMode::Attract);
    // Saving takes several rounds: each Flush is followed by an Update of the board, which carries
    // the transfer on, until the memory reports that it is saved.
    for (; !GetNVMem().IsSaved(); GetBios().Update())
        GetNVMem().Flush();
}

constexpr Reader kReaders[] = {
    {"pk3", FeedPk3},     {"cells", FeedCells}, {"acts", FeedActs},     {"stage", FeedStage},
    {"sound", FeedSound}, {"movie", FeedMovie}, {"serial", FeedSerial}, {"backup", FeedBackup},
};

}  // namespace

std::span<const Reader> Readers() {
    return kReaders;
}

void Prepare() {
    Host().echoLog = false;
    GetBgDisp().Init(GetGraphics());
    GetGraphics().Init();
    ResetBankSlots("Fuzz", /*all=*/true);
    GetBios().Open();
    GetFram().Open(backup::kImageSize, 0);
    // Opening the backup memory only begins its first transfer. The board has to be updated until
    // that is done, or the first reader would start in the middle of it.
    while (!GetFram().IsIdle())
        GetBios().Update();
}

}  // namespace fuzz

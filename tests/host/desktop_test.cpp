/*
 * Runs the desktop host against a pseudo-terminal, a temporary state folder and a virtual SDL
 * joystick. In the first test the loop itself carries bytes between the terminal and a virtual
 * board, because nothing else joins the two, while the board layer polls the other end. The
 * remaining tests check line settings, a clock and lock shared through the folder, and presses
 * shorter than the gap between two reads.
 */
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>

#include "host/desktop/desktop_host.h"
#include "host/desktop/tty_port.h"
#include "io/io_board.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(DesktopHost, ARealBoardIsReachedThroughTheLinkNamedCom1) {
    const TempFolder folder;
    const host::Descriptor terminal(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK));
    ASSERT_TRUE(grantpt(terminal.Get()) == 0 && unlockpt(terminal.Get()) == 0);
    std::filesystem::create_symlink(ptsname(terminal.Get()), folder.Path() + "/COM1");
    host::DesktopHost desktop(folder.Path(), "");

    // A virtual board at the far end of the terminal stands in for the hardware.
    host::VirtualBoard board("");
    board.statusByte = 0x0D;  // A line that was not raw would turn this into a line feed.
    const auto farEnd = board.Connect();
    IoBoard io;
    io.bios.Open();
    board.SetSwitches(button::kCoin, true);
    CreditInfo slot;
    for (int poll = 0; poll < 300 && (slot.credits == 0 || io.bios.GetStatus() != 0x0D); ++poll) {
        std::array<uint8_t, 256> bytes;
        const ssize_t heard = read(terminal.Get(), bytes.data(), bytes.size());
        // The descriptor does not block, so read gives -1 when nothing is waiting, and that must
        // not reach first() as a length.
        if (heard > 0) farEnd->Write(std::span(bytes).first(heard));
        ASSERT_GE(write(terminal.Get(), bytes.data(), farEnd->Read(bytes)), 0);
        platform::Sleep(16);
        io.bios.Update();
        io.bios.GetCredit(0, slot);
    }
    EXPECT_EQ(io.bios.GetStatus(), 0x0D);
    EXPECT_EQ(slot.credits, 1);
}

TEST(DesktopHost, TheBoardsLineIsRawWhateverFlowControlItWasLeftWith) {
    const TempFolder folder;
    const host::Descriptor terminal(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK));
    ASSERT_TRUE(grantpt(terminal.Get()) == 0 && unlockpt(terminal.Get()) == 0);
    // Line settings belong to the terminal, not to a descriptor, so this one can spoil them first
    // and later read back what the port has set.
    const host::Descriptor line(open(ptsname(terminal.Get()), O_RDWR | O_NOCTTY | O_NONBLOCK));
    termios settings{};
    ASSERT_EQ(tcgetattr(line.Get(), &settings), 0);
    settings.c_iflag |= IXON | IXOFF | IXANY;
    settings.c_cflag |= CRTSCTS | CSTOPB;
    ASSERT_EQ(tcsetattr(line.Get(), TCSANOW, &settings), 0);

    ASSERT_NE(host::OpenTtyPort(ptsname(terminal.Get()), 57'600), nullptr);
    ASSERT_EQ(tcgetattr(line.Get(), &settings), 0);
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF | IXANY), 0u);
    EXPECT_EQ(settings.c_cflag & (CRTSCTS | CSTOPB), 0u);
}

TEST(DesktopHost, TheCabinetsClockAndItsLockBelongToTheStateFolder) {
    const TempFolder folder;
    host::DesktopHost first(folder.Path(), "");
    EXPECT_FALSE(first.GetClock().SetDateTime({2031, 2, 30}));
    EXPECT_TRUE(first.GetClock().SetDateTime({2071, 3, 4, 5}));
    EXPECT_TRUE(first.TakeInstanceLock("QV1"));

    host::DesktopHost second(folder.Path(), "");
    EXPECT_EQ(second.GetClock().GetDateTime().year, 2071);
    EXPECT_NE(host::DesktopClock("").GetDateTime().year, 2071);
    // Both hosts live in one process, so a lock owned by the process as a whole would let the
    // second one in.
    EXPECT_FALSE(second.TakeInstanceLock("QV1"));
    first.ReleaseInstanceLock();
    EXPECT_TRUE(second.TakeInstanceLock("QV1"));
}

TEST(SdlPads, HatAndStickBothSteerDiagonallyAndATapIsNotLost) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK), 0);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 8, 1);
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    host::SdlPads pads;
    pads.OpenAttached();
    const auto pump = [&pads] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            pads.OnEvent(event);
    };
    pump();

    // A round stick pushed fully along a diagonal reaches about 32,767 / 1.414 = 23,170 on each
    // axis, so 23,000 on both has to count as two directions.
    SDL_JoystickSetVirtualAxis(joystick, 0, 23'000);
    SDL_JoystickSetVirtualAxis(joystick, 1, 23'000);
    pump();
    EXPECT_EQ(pads.Read(index).down, 0b1010u);

    SDL_JoystickSetVirtualAxis(joystick, 0, 0);
    SDL_JoystickSetVirtualAxis(joystick, 1, 0);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFTUP);
    SDL_JoystickSetVirtualButton(joystick, 0, 1);
    // A virtual joystick's setters store a state that SDL turns into events at its next update.
    // Without this pump the release would overwrite the press before SDL had seen it.
    pump();
    SDL_JoystickSetVirtualButton(joystick, 0, 0);
    pump();
    // Button 0 is bit 4. The first Read still shows it down although its release has been handled,
    // and the next Read gives the release.
    EXPECT_EQ(pads.Read(index).down, 0b1'0101u);
    EXPECT_EQ(pads.Read(index).released, 0b1'0000u);
    SDL_Quit();
}

}  // namespace

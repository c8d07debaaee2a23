// One job for each bitmap bank. A bank without pictures still needs its table and its palette file.
#include <algorithm>

#include "content/screens/art/page_painter.h"
#include "content/screens/screen_tables.h"
#include "gfx/game_graphics.h"
#include "tools/assets/formats/sprite_set.h"
#include "tools/assets/jobs/jobs.h"

namespace assets {
namespace {

using content::Image;
using content::PictureSeries;

void BuildBank(Output& output, int bank) {
    const content::BankContents& contents = content::GetScreenTables().banks[bank];
    const auto seriesOf = [&](int i) -> const PictureSeries& {
        return content::GetScreenBook().pictures[contents.pictures[i].series];
    };
    // Sized before the loop, so that each step fills its own slot and the vector never grows while
    // threads write to it.
    std::vector<Image> images(contents.pictures.size());
    ParallelFor(static_cast<int>(images.size()),
                [&](int i) { images[i] = PaintPicture(seriesOf(i), contents.pictures[i].index); });

    // Both windows share one list, window 1 first, and a picture's place.page counts through it.
    // With 3 pages for window 1 and 2 for window 3, page 3 is the first of window 3.
    std::vector<Image> pages(contents.pages.window1 + contents.pages.window3, Image(kPageSide, kPageSide));
    // Pasting stays on one thread, because several pictures can land on the same page.
    for (int i = 0; i < std::ssize(images); ++i) {
        const content::PagePlace place = contents.pictures[i].place;
        pages[place.page].Paste(images[i], place.x, place.y);
        // The check spares an ordinary build the conversion.
        if (output.WantsSamples()) output.AddSample(seriesOf(i).name, AsSeenIn(images[i], Texel16::A1R5G5B5));
    }
    WriteBitmapBank(output, BmpBankName(bank), std::span(pages).first(contents.pages.window1),
                    std::span(pages).last(contents.pages.window3));
}

// A character's own bank shows no other fighter.
std::vector<std::string> GallerySources(int bank) {
    // The first cast member who owns the bank, in any of the three families, decides the sources.
    // A bank that belongs to nobody falls through to all fighters and stages.
    for (const content::CastMember& member : content::Cast()) {
        const auto ownsBank = [&](int family) { return FindCharaBank(family, member.id) == bank; };
        if (!ownsBank(kBankChr0) && !ownsBank(kBankChr1) && !ownsBank(kBankLoading)) continue;
        std::vector<std::string> sources = FighterSources(member);
        sources.emplace_back("content/fighters/art/portraits");
        return sources;
    }
    return {"content/fighters", "content/stages"};
}

Job BankJob(int bank) {
    Job job = {
        .name = "bmp/" + BmpBankName(bank),
        .sources = {"tools/assets/jobs/screen_jobs.cpp", "content/screens/screen_tables.cpp", "content/screens/art"},
        .build = [bank](Output& output) { BuildBank(output, bank); }};
    // Walks the whole screen book, since a series names its bank and not the other way round. A
    // bank without series keeps just the fixed sources above.
    bool usesGallery = false;
    for (const PictureSeries& series : content::GetScreenBook().pictures) {
        if (series.bank != bank) continue;
        const std::string file = series.origin.file_name();
        // The path recorded at compile time may start with the folders of the build machine, while
        // sources are relative to the root. "/work/game/content/screens/title.cpp" becomes
        // "content/screens/title.cpp". The last match is taken, in case a parent folder is also
        // called content. A path without "content/" makes substr throw.
        job.sourcesWithIncludes.push_back(file.substr(file.rfind("content/")));
        usesGallery |= series.painter.UsesGallery();
    }
    // One series that uses the gallery is enough to make the whole bank depend on the fighters'
    // art.
    if (usesGallery) std::ranges::copy(GallerySources(bank), std::back_inserter(job.sources));
    return job;
}

}  // namespace

void AddScreenJobs(JobList& jobs) {
    for (int bank = kFirstBmpBank; bank <= kLastBmpBank; ++bank) {
        jobs.push_back(BankJob(bank));
    }
}

}  // namespace assets

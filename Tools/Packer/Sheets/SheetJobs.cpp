#include "Packer/Sheets/SheetJobs.h"

#include "Framework/ImageRecord.h"
#include "Packer/Sheets/Rasterizer.h"
#include "Packer/Sheets/Template.h"
#include "Packer/Sources.h"

#include <fmt/format.h>
#include <sstream>

namespace Packer {
namespace {

constexpr int DefaultOversample = 4;
constexpr int GreatestOversample = 8;

/// A sheet source, expanded to plain SVG.
struct TSheet {
    TPoint FrameSize;
    int Oversample = DefaultOversample;

    /// The <defs> of the shared files and of the sheet, which every frame sees.
    std::string Definitions;
    std::vector<std::string> Frames;
};

std::string ToText(pugi::xml_node Element)
{
    std::ostringstream Text;
    Element.print(Text, "", pugi::format_raw);
    return Text.str();
}

void Collect(pugi::xml_node Root, TSheet& Sheet)
{
    for (pugi::xml_node Child : Root.children()) {
        const std::string_view Name = Child.name();
        if (Name == "defs") {
            Sheet.Definitions += ToText(Child);
        } else if (Name == "frame") {
            Child.set_name("g");
            Sheet.Frames.push_back(ToText(Child));
        } else {
            throw std::runtime_error(fmt::format("<{}> lies outside every <frame>", Name));
        }
    }
}

TSheet StartSheet(pugi::xml_node Root)
{
    TSheet Sheet{{Root.attribute("width").as_int(), Root.attribute("height").as_int()},
                 Root.attribute("oversample").as_int(DefaultOversample)};
    const auto IsSide = [](int Length) { return Length > 0 && Length <= TImageRecord::MaxSheetSide; };
    if (!IsSide(Sheet.FrameSize.X) || !IsSide(Sheet.FrameSize.Y))
        throw std::runtime_error("<sheet> needs the width and height of its frames");
    if (Sheet.Oversample < 1 || Sheet.Oversample > GreatestOversample)
        throw std::runtime_error(fmt::format("oversample must be 1 to {}", GreatestOversample));
    return Sheet;
}

TSheet ExpandSheet(const pugi::xml_document& Source, const TPath& ArtFolder, TVariables Names)
{
    TSheet Sheet = StartSheet(Source.document_element());
    Names["Width"] = std::to_string(Sheet.FrameSize.X);
    Names["Height"] = std::to_string(Sheet.FrameSize.Y);
    TTemplate Template(ArtFolder, std::move(Names));
    pugi::xml_document Expanded;
    for (const TPath& Shared : ListSources(ArtFolder / "Shared", ".svg")) {
        const pugi::xml_document Library = ReadXml(Shared);
        Blaming(Shared, [&] { Collect(Template.Expand(Library, Expanded), Sheet); });
    }

    Collect(Template.Expand(Source, Expanded), Sheet);
    if (Sheet.Frames.empty())
        throw std::runtime_error("there is no <frame>");
    return Sheet;
}

std::string FrameDocument(const TSheet& Sheet, const std::string& Frame)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="0 0 {} {}">{}{}</svg>)",
                       Sheet.FrameSize.X, Sheet.FrameSize.Y, Sheet.Definitions, Frame);
}

/// Lays the frames out in a grid that is about as wide as it is high.
TBytes DrawSheet(const TSheet& Sheet)
{
    const TPoint Size = Sheet.FrameSize;
    const int Count = static_cast<int>(Sheet.Frames.size());
    const int Columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(1.0 * Count * Size.Y / Size.X))), 1, Count);
    const int Rows = (Count + Columns - 1) / Columns;

    TImageRecord Record{TPixmap({Columns * Size.X, Rows * Size.Y}), Size, Count};
    for (int Index = 0; Index < Count; ++Index) {
        Record.Sheet.Paste(RasterizeSvg(FrameDocument(Sheet, Sheet.Frames[Index]), Size, Sheet.Oversample),
                           {Index % Columns * Size.X, Index / Columns * Size.Y});
    }
    return WriteImageRecord(Record);
}

} // namespace

TJob PlanSheet(const TPath& File, const TPath& ArtFolder, const TVariables& Names)
{
    const pugi::xml_document Source = ReadXml(File);
    const TSheet Sheet = Blaming(File, [&] { return ExpandSheet(Source, ArtFolder, Names); });

    // The expanded text stands for the sheet, all that it places, and the code that expanded them.
    std::string Inputs = fmt::format("{} {} {} {}{}", Sheet.FrameSize.X, Sheet.FrameSize.Y, Sheet.Oversample,
                                     Sheet.Definitions, fmt::join(Sheet.Frames, "\n"));
    return {File, MediaArchive, File.stem().string() + ".image", std::move(Inputs),
            [Sheet] { return DrawSheet(Sheet); }};
}

std::vector<TJob> PlanSheets(const TPath& ContentFolder)
{
    std::vector<TJob> Jobs;
    const TPath ArtFolder = ContentFolder / "Art";
    for (const TPath& File : ListSources(ArtFolder / "Sheets", ".svg"))
        Jobs.push_back(PlanSheet(File, ArtFolder));
    return Jobs;
}

} // namespace Packer

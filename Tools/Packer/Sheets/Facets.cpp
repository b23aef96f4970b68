#include "Packer/Sheets/Facets.h"

#include "Packer/Sheets/Values.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace Packer {
namespace {

constexpr glm::dvec2 TowardsLight{-0.6, -0.8};

/// Keeps the mitre of a sharp corner from shooting through the far side of the stone.
constexpr double LeastMitreDivisor = 0.25;

/// In a brilliant cut the facets that touch the table lie flatter than those at the girdle.
constexpr double CrownSlope = 0.55;
constexpr double CrownLift = 0.25;

struct TFacet {
    TOutline Corners;
    double Light; ///< -1 turned away from the light .. 1 facing it
};

glm::dvec2 At(const TOutline& Outline, size_t Index)
{
    return Outline[Index % Outline.size()];
}

void MakeClockwise(TOutline& Outline)
{
    double Area = 0;
    for (size_t Index = 0; Index < Outline.size(); ++Index)
        Area += Outline[Index].x * At(Outline, Index + 1).y - Outline[Index].y * At(Outline, Index + 1).x;
    if (Area < 0)
        std::ranges::reverse(Outline);
}

glm::dvec2 OutwardNormal(glm::dvec2 From, glm::dvec2 To)
{
    return glm::normalize(glm::dvec2(To.y - From.y, From.x - To.x));
}

double LightOn(glm::dvec2 From, glm::dvec2 To)
{
    return glm::dot(OutwardNormal(From, To), TowardsLight);
}

TOutline Inset(const TOutline& Outline, double Distance)
{
    TOutline Inner;
    for (size_t Index = 0; Index < Outline.size(); ++Index) {
        const glm::dvec2 Before = OutwardNormal(At(Outline, Index + Outline.size() - 1), Outline[Index]);
        const glm::dvec2 After = OutwardNormal(Outline[Index], At(Outline, Index + 1));
        const double Divisor = std::max(1 + glm::dot(Before, After), LeastMitreDivisor);
        Inner.push_back(Outline[Index] - (Before + After) * (Distance / Divisor));
    }
    return Inner;
}

TOutline Shrink(const TOutline& Outline, glm::dvec2 Apex, double Scale)
{
    TOutline Inner;
    for (const glm::dvec2& Corner : Outline)
        Inner.push_back(Apex + (Corner - Apex) * Scale);
    return Inner;
}

/// One facet along each edge, and the table.
std::vector<TFacet> StepCut(const TOutline& Girdle, const TOutline& Table)
{
    std::vector<TFacet> Facets;
    for (size_t Index = 0; Index < Girdle.size(); ++Index) {
        const glm::dvec2 From = Girdle[Index];
        const glm::dvec2 To = At(Girdle, Index + 1);
        Facets.push_back({{From, To, At(Table, Index + 1), Table[Index]}, LightOn(From, To)});
    }
    Facets.push_back({Table, 0});
    return Facets;
}

/// A table turned by half an edge, with two rings of triangles around it.
std::vector<TFacet> BrilliantCut(const TOutline& Girdle, const TOutline& Inner)
{
    TOutline Table;
    for (size_t Index = 0; Index < Inner.size(); ++Index)
        Table.push_back((Inner[Index] + At(Inner, Index + 1)) / 2.0);

    std::vector<TFacet> Facets;
    for (size_t Index = 0; Index < Girdle.size(); ++Index) {
        const glm::dvec2 Corner = At(Girdle, Index + 1);
        const glm::dvec2 Next = At(Table, Index + 1);
        Facets.push_back({{Girdle[Index], Corner, Table[Index]}, LightOn(Girdle[Index], Corner)});
        Facets.push_back({{Table[Index], Corner, Next}, LightOn(Table[Index], Next) * CrownSlope + CrownLift});
    }
    Facets.push_back({Table, 0});
    return Facets;
}

/// Removes the attribute, so that only presentation attributes stay on the group.
std::string Take(pugi::xml_node Element, const char* Name, const char* Default = "")
{
    std::string Value = Element.attribute(Name).as_string(Default);
    Element.remove_attribute(Name);
    return Value;
}

std::vector<TFacet> TakeFacets(pugi::xml_node Element)
{
    TOutline Girdle = ParseOutline(Take(Element, "points"));
    const TOutline Apex = ParseOutline(Take(Element, "apex", "0,0"));
    if (Girdle.size() < 3 || Apex.size() != 1)
        throw std::runtime_error("<facets> needs three or more points and one apex");
    MakeClockwise(Girdle);

    const std::string Distance = Take(Element, "inset");
    const double Scale = ParseNumber(Take(Element, "table", "0"));
    const TOutline Inner = Distance.empty() ? Shrink(Girdle, Apex[0], Scale) : Inset(Girdle, ParseNumber(Distance));
    return Take(Element, "cut") == "brilliant" ? BrilliantCut(Girdle, Inner) : StepCut(Girdle, Inner);
}

pugi::xml_node AddPolygon(pugi::xml_node Group, const TOutline& Corners, const std::string& Fill)
{
    pugi::xml_node Polygon = Group.append_child("polygon");
    Polygon.append_attribute("points") = OutlineText(Corners).c_str();
    Polygon.append_attribute("fill") = Fill.c_str();
    return Polygon;
}

} // namespace

void CutFacets(pugi::xml_node Element)
{
    const std::vector<TFacet> Facets = TakeFacets(Element);
    const std::vector<std::string> Tones = ParseList(Take(Element, "tones"));
    const std::string Sheen = Take(Element, "sheen", "url(#Sheen)");
    if (Tones.size() != 3)
        throw std::runtime_error("<facets> needs three tones: dark, middle and light");

    Element.set_name("g");
    for (const TFacet& Facet : Facets) {
        const std::string Fill = MixColorTexts(Tones[1], Tones[Facet.Light < 0 ? 0 : 2], std::abs(Facet.Light));
        // A hair of its own colour around each facet closes the cracks that smoothing leaves between them.
        pugi::xml_node Polygon = AddPolygon(Element, Facet.Corners, Fill);
        Polygon.append_attribute("stroke") = Fill.c_str();
        Polygon.append_attribute("stroke-width") = "0.15";
        Polygon.append_attribute("stroke-opacity") = "1";
    }
    for (const TFacet& Facet : Facets)
        AddPolygon(Element, Facet.Corners, Sheen);
}

} // namespace Packer

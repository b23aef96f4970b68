#pragma once

#include "Platform/Files.h"

#include <array>

/// What befalls a file in a failed download or on a dying disk.
enum class TDamage { Missing, Empty, CutShort, Scrambled };

inline constexpr std::array AllDamages{TDamage::Missing, TDamage::Empty, TDamage::CutShort, TDamage::Scrambled};

/// Replaces an archive of a test's program folder, or the link to it, by a damaged copy of the shipped one.
/// A scrambled archive keeps its index, but has a wrong byte in every record.
void DamageArchive(const TPath& Archive, TDamage Damage);

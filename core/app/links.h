#pragma once
// Every web address and mail link the application opens, in one place.
// The hosts are reserved example domains until the real ones exist; all
// addresses use https.
#include <string_view>

namespace orrimax::links {

inline constexpr std::string_view kMakerHost = "www.example.com";
inline constexpr std::string_view kProductHost = "orrimax.example.com";
inline constexpr std::string_view kSupportMail = "support@example.com";
inline constexpr std::string_view kClassroomHost = "classroom.example.org";
inline constexpr std::string_view kHyperPhysicsHost = "hyperphysics.example.net";
inline constexpr std::string_view kUpdateHost = "updates.example.com";

inline constexpr std::string_view kMakerSite = "https://www.example.com/";
inline constexpr std::string_view kProductSite = "https://orrimax.example.com/";
inline constexpr std::string_view kSupportMailLink = "mailto:support@example.com";
inline constexpr std::string_view kClassroomSite = "https://classroom.example.org/";
inline constexpr std::string_view kHyperPhysics = "https://hyperphysics.example.net/hbase/index.html";
inline constexpr std::string_view kSheetKinematics = "https://www.example.com/orrimax/pdfs/Kinematics.pdf";
inline constexpr std::string_view kSheetProjectiles = "https://www.example.com/orrimax/pdfs/Projectiles.pdf";
inline constexpr std::string_view kSheetDynamics = "https://www.example.com/orrimax/pdfs/Dynamics.pdf";
inline constexpr std::string_view kSheetEnergy = "https://www.example.com/orrimax/pdfs/Energy.pdf";
inline constexpr std::string_view kSheetGravitation = "https://www.example.com/orrimax/pdfs/Gravitation.pdf";
inline constexpr std::string_view kSheetMathematics = "https://www.example.com/orrimax/pdfs/Mathematics.pdf";
inline constexpr std::string_view kManual = "https://www.example.com/orrimax/pdfs/Manual.pdf";

// The published version number (plain text), the release notes of the
// newest version, and Orrimax's disk image; the paths are fixed.
inline constexpr std::string_view kUpdateVersion =
    "https://updates.example.com/download/autoupdate/orrimax/Mac_orrimax_version.text";
inline constexpr std::string_view kReleaseNotes =
    "https://updates.example.com/download/autoupdate/orrimax/Mac_orrimax_description_v9.html";
inline constexpr std::string_view kDownloadPage = "https://downloads.example.com/download/orrimax/Orrimax.dmg";

}  // namespace orrimax::links

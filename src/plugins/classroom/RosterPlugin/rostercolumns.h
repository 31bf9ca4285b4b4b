#pragma once

// The column numbers of the classic roster tables: one numbering serves their
// models, proxies, views, headers and delegates.
namespace StudentColumn {
enum : int {
    Name,
    Stage,
    Auth,
    Chat, // chat ban
    Microphone,
    Camera,
    Award,
    HandsUp,
    PrivateChat,
    Kickout,
    Device,
    Count,
};
} // namespace StudentColumn

namespace CoTeacherColumn {
enum : int {
    Name,
    Stage,
    Microphone,
    Camera,
    Device,
    Count,
};
} // namespace CoTeacherColumn

// Keeps the support library non-empty before any helper exists.
namespace tavrel::testing { void supportLibraryAnchor() {} }

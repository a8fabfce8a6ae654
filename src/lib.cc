// Macro table and front end: built by the front-end work.
namespace quorvel {}

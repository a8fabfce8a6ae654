// C entry point: built by the hosts work.
namespace quorvel {}

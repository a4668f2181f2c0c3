// The best-results table lives here.
namespace { }

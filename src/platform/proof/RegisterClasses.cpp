// Adds this library's run-time classes to the by-name registry; it has
// none yet, but every library's main calls its function.
void RegisterPlatformProofClasses()
{
}

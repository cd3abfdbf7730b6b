package vorlisk.plugins;

public class Platform {
    public boolean isConnected(String host) { return !host.isEmpty(); }
    public float getMainScreenScale() { return 2.5f; }
    public String getVersionCode() { return null; }
}

package vorlisk.plugins;

import java.util.Hashtable;

public class AdsAdmob extends Recorder {
    public static Runnable onVideoLoaded = () -> {};

    public void initialize(String appId) { record(appId); }
    public void loadInterstitialAd(String id) { record(id); }
    public void createBannerAd(String id, int width, int height) { record(id, width, height); }
    public void moveAd(String id, int x, int y) { record(id, x, y); }

    public void loadRewardedAd(String id) {
        record(id);
        onVideoLoaded.run();
    }

    public void createNativeAdvancedAd(String id, int type, String layout, int width, int height,
                                       Hashtable<String, String> assets) {
        record(id, type, layout, width, height, assets);
    }

    public int getRealScreenWidthInPixels() { return 1080; }
    public int getRealScreenHeightInPixels() { return 1920; }
    public int getSizeInPixels(int size) { return size < 0 ? 1000 : 3 * size; }
    public boolean hasRewardedAd() { return true; }
    public boolean hasInterstitialAd() { throw new IllegalStateException(); }

    public void showRewardedAd() {
        new Thread(() -> Replies.report("AdsAdmob", 75, null)).start();
    }
}
